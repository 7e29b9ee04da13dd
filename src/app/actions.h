#pragma once
// The action layer: devices write actions, the frame reads them. The digital actions act on a
// press or are held per input row (app/bindings.h); the two analog ones, move and look, come from
// the pads' sticks and the touch stick and drag, and are applied by the frame with its own time.
#include <cstdint>

#include "app/bindings.h"
#include "platform/gamepad.h"

struct Game;

// How a stick's tilt becomes an action, in one place.
namespace stick {
constexpr float kMoveDeadZone = 0.2f;    // radial; the move starts at zero from its edge
constexpr float kLookDeadZone = 0.15f;   // radial; then the squared response
constexpr float kLookYawRate = 2.5f;     // radians a second at full tilt
constexpr float kLookPitchRate = 1.8f;
constexpr float kTriggerPress = 0.6f;    // a trigger is pressed above this
constexpr float kTriggerRelease = 0.4f;  // and let go below this, so a shaky finger clicks once
}  // namespace stick

// The move action: x to the right, z along the view, each -1..1. 1 is the speed of a held key.
struct MoveAmount {
  float x = 0, z = 0;
};
// The look action as rates, radians a second: yaw to the right, pitch upwards.
struct LookRates {
  float yaw = 0, pitch = 0;
};

// A tilt on the move's own axes into the move action. Within the dead zone nothing; beyond it the
// tilt rescaled to run from 0 at its edge to 1 at full tilt, and no further past full tilt (the
// corners of a square gate).
MoveAmount moveTilt(MoveAmount tilt);
// One stick's axes as the platform reports them (y downwards) into the move action.
inline MoveAmount stickMove(float x, float y) { return moveTilt({x, -y}); }
// The same with the look's dead zone, the rescaled tilt squared: fine aim near the centre.
LookRates stickLook(float x, float y);

// A trigger with hysteresis: whether it is held now, given whether it was.
constexpr bool triggerHeld(bool wasHeld, float value) {
  return wasHeld ? value >= stick::kTriggerRelease : value > stick::kTriggerPress;
}

// One pad as the game last heard of it.
struct PadState {
  float axes[platform::gamepad::kAxisCount] = {};
  bool triggerDown[platform::gamepad::kAxisCount] = {};  // the trigger axes' hysteresis
};

// What the devices other than the keyboard and the mouse hold for the frame.
struct AnalogInput {
  PadState pads[platform::gamepad::kMaxPads];
  MoveAmount touchMove;  // the touch stick's, this frame
  LookRates touchTurn;   // radians (not rates) a drag turned since the last frame
};

// The sums of every device's share; each pad's share already within -1..1.
MoveAmount moveAction(const AnalogInput& analog);
LookRates lookAction(const AnalogInput& analog);

// What a press does, once.
void act(Game& game, Action action);
// A press of a row's input: a held action is held in `held` (a bit a row) until its release, any
// other acts now.
void pressRow(Game& game, int row, uint64_t& held);
void releaseRow(int row, uint64_t& held);

// Steps of the frame, after the key path: the look's rates over the frame's time and the drag's
// turn; the move's share beyond the held keys (keys and stick together never go faster than a
// key on an axis). Neither touches the camera while its action is zero.
void turnCamera(Game& game, double dt);
