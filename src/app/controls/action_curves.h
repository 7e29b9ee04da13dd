#pragma once
// What the actions are made of, apart from the game they act on: the held inputs, the move and
// look amounts, the sticks' dead zones and curves, the triggers' hysteresis and every look rate,
// each named once. The functions that act on a Game are in app/input/ and app/actions.h.
#include <cstdint>

#include "platform/gamepad.h"
#include "platform/logical_frame.h"
#include "render/math.h"

// How a stick's tilt becomes an action.
namespace stick {
constexpr float kMoveDeadZone = 0.2f;    // radial; the move starts at zero from its edge
constexpr float kLookDeadZone = 0.15f;   // radial; then the squared response
constexpr float kTriggerPress = 0.6f;    // a trigger is pressed above this
constexpr float kTriggerRelease = 0.4f;  // and let go below this, so a shaky finger clicks once
}  // namespace stick

// How far each device turns the view.
namespace look {
// The mouse: a turn is (pixels x kMousePerPixel) x seconds since the previous movement x
// kMouseRate, the first product in single precision, the rest in double; a movement more than
// kMouseInterval after the previous one only restarts the interval.
constexpr float kMousePerPixel = 0.01f;
constexpr double kMouseRate = 7.0;
constexpr double kMouseInterval = 0.03333333507180214;  // 1/30 s in single precision
// The steady mouse look at 1x: the designed look's turn a pixel when one mouse event comes each
// frame at 60 frames a second.
constexpr float kSteadyRadiansPerPixel = 0.07f / 60;
// A stick at full tilt, radians a second.
constexpr float kStickYaw = 2.5f;
constexpr float kStickPitch = 1.8f;
// A drag across the picture's width turns half a turn (radians a logical frame unit, both ways).
constexpr double kDragPerUnit = static_cast<double>(kPi) / platform::kLogicalFrame.width;
// The pitch stops short of straight up and down: 0.49 pi.
constexpr float kPitchLimit = 1.5393804f;
constexpr float clampedPitch(float pitch) {
  return pitch < -kPitchLimit ? -kPitchLimit : pitch > kPitchLimit ? kPitchLimit : pitch;
}
}  // namespace look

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
MoveAmount moveTilt(MoveAmount tilt, float deadZone = stick::kMoveDeadZone);
// One stick's axes as the platform reports them (y downwards) into the move action.
inline MoveAmount stickMove(float x, float y, float deadZone = stick::kMoveDeadZone) {
  return moveTilt({x, -y}, deadZone);
}
// The same with the look's dead zone, the rescaled tilt squared: fine aim near the centre.
LookRates stickLook(float x, float y, float deadZone = stick::kLookDeadZone);

// A trigger with hysteresis: whether it is held now, given whether it was.
constexpr bool triggerHeld(bool wasHeld, float value) {
  return wasHeld ? value >= stick::kTriggerRelease : value > stick::kTriggerPress;
}

// One pad's sticks and triggers as the game last heard of them.
struct PadAxes {
  float axes[platform::gamepad::kAxisCount] = {};
  bool triggerDown[platform::gamepad::kAxisCount] = {};  // the trigger axes' hysteresis
};

// The pads' dead zones, as the player's settings have them.
struct StickZones {
  float move = stick::kMoveDeadZone, look = stick::kLookDeadZone;
};

// What the devices other than the keyboard and the mouse hold for the frame.
struct AnalogInput {
  PadAxes pads[platform::gamepad::kMaxPads];
  StickZones zones;
  MoveAmount touchMove;  // the touch stick's, this frame
  LookRates touchTurn;   // radians (not rates) a drag turned since the last frame
};

// The sums of every device's share; each pad's share already within -1..1.
MoveAmount moveAction(const AnalogInput& analog);
LookRates lookAction(const AnalogInput& analog);
