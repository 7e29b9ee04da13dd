// The pads' sticks and triggers as the frame takes them from the record: the triggers cross
// their hysteresis, the sticks are kept for the frame's move and look.
#include "app/game.h"
#include "app/input/play_input.h"
#include "platform/gamepad.h"

namespace {

namespace pad = platform::gamepad;

// A stick moved past its dead zone or a trigger pressed is the pad played, not its drift.
bool stickOutOfRest(const PadAxes& state, StickZones zones) {
  const MoveAmount move = stickMove(state.axes[pad::LeftX], state.axes[pad::LeftY], zones.move);
  const LookRates look = stickLook(state.axes[pad::RightX], state.axes[pad::RightY], zones.look);
  return move.x != 0 || move.z != 0 || look.yaw != 0 || look.pitch != 0;
}

}  // namespace

TriggerEdge padAxisMoved(Game& game, int index, int axis, float value) {
  if (!pad::validPad(index) || axis < 0 || axis >= pad::kAxisCount) return TriggerEdge::None;
  PadAxes& state = game.analog.pads[index];
  state.axes[axis] = value;
  if (!pad::isTrigger(axis)) {
    if (stickOutOfRest(state, game.analog.zones)) game.lastDevice = Device::Gamepad;
    return TriggerEdge::None;
  }
  const bool was = state.triggerDown[axis];
  const bool now = triggerHeld(was, value);
  if (now == was) return TriggerEdge::None;
  state.triggerDown[axis] = now;
  return now ? TriggerEdge::Pressed : TriggerEdge::Released;
}

// As a lost focus for the keys: whatever the pad held is let go, its sticks at rest.
void padRemoved(Game& game, int index) {
  if (!pad::validPad(index)) return;
  game.held.padRows[index] = 0;
  game.analog.pads[index] = PadAxes{};
}
