// The pads' sticks and triggers as the frame takes them from the record: the triggers press and
// release their rows with hysteresis, the sticks are kept for the frame's move and look.
#include "app/actions.h"
#include "app/game.h"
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

// The value is on the game's scale already: the back-ends hold it there.
void actOnPadAxis(Game& game, int index, int axis, float value) {
  if (!pad::validPad(index) || axis < 0 || axis >= pad::kAxisCount) return;
  PadAxes& state = game.analog.pads[index];
  state.axes[axis] = value;
  if (!pad::isTrigger(axis)) {
    if (stickOutOfRest(state, game.analog.zones)) game.lastDevice = Device::Gamepad;
    return;
  }
  const bool was = state.triggerDown[axis];
  const bool now = triggerHeld(was, value);
  if (now == was) return;
  state.triggerDown[axis] = now;
  if (now && game.options.open) {
    game.lastDevice = Device::Gamepad;
    optionsPress(game, {InputKind::PadTrigger, axis});
    return;
  }
  const int row = rowOf(game.bindings, {InputKind::PadTrigger, axis});
  if (row < 0) return;
  if (now) {
    game.lastDevice = Device::Gamepad;
    pressRow(game, row, game.keys.padRows[index]);
  } else {
    releaseRow(row, game.keys.padRows[index]);
  }
}

// As a lost focus for the keys: whatever the pad held is let go, its sticks at rest.
void padRemoved(Game& game, int index) {
  if (!pad::validPad(index)) return;
  game.keys.padRows[index] = 0;
  game.analog.pads[index] = PadAxes{};
}
