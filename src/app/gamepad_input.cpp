// The gamepads' callbacks and the page's buttons: each pad holds its own buttons and triggers,
// the sticks are kept for the frame's move and look.
#include <algorithm>
#include <cmath>

#include "app/actions.h"
#include "app/game.h"
#include "platform/gamepad.h"

namespace {

namespace pad = platform::gamepad;

bool validPad(int index) { return index >= 0 && index < pad::kMaxPads; }

bool isTrigger(int axis) { return axis == pad::LeftTrigger || axis == pad::RightTrigger; }

// A stick moved past its dead zone or a trigger pressed is the pad played, not its drift.
bool stickOutOfRest(const PadState& state) {
  const MoveAmount move = stickMove(state.axes[pad::LeftX], state.axes[pad::LeftY]);
  const LookRates look = stickLook(state.axes[pad::RightX], state.axes[pad::RightY]);
  return move.x != 0 || move.z != 0 || look.yaw != 0 || look.pitch != 0;
}

}  // namespace

void onGamepadAxis(Game& game, int index, int axis, float value) {
  if (!validPad(index) || axis < 0 || axis >= pad::kAxisCount) return;
  if (std::isnan(value)) value = 0;
  PadState& state = game.analog.pads[index];
  state.axes[axis] = std::clamp(value, isTrigger(axis) ? 0.0f : -1.0f, 1.0f);
  if (!isTrigger(axis)) {
    if (stickOutOfRest(state)) game.lastDevice = Device::Gamepad;
    return;
  }
  const bool was = state.triggerDown[axis];
  const bool now = triggerHeld(was, state.axes[axis]);
  if (now == was) return;
  state.triggerDown[axis] = now;
  const int row = bindingRow({InputKind::PadTrigger, axis});
  if (row < 0) return;
  if (now) {
    game.lastDevice = Device::Gamepad;
    pressRow(game, row, game.keys.padRows[index]);
  } else {
    releaseRow(row, game.keys.padRows[index]);
  }
}

void onGamepadButton(Game& game, int index, int button, bool down) {
  if (!validPad(index)) return;
  if (down) game.lastDevice = Device::Gamepad;
  const int row = bindingRow({InputKind::PadButton, button});
  if (row < 0) return;
  if (down) pressRow(game, row, game.keys.padRows[index]);
  else releaseRow(row, game.keys.padRows[index]);
}

// As a lost focus for the keys: whatever the pad held is let go, its sticks at rest.
void onGamepadRemoved(Game& game, int index) {
  if (!validPad(index)) return;
  game.keys.padRows[index] = 0;
  game.analog.pads[index] = PadState{};
}

// A page button acts as a key: held actions while it is down, the others on its press.
void onControlButton(Game& game, int action, bool down) {
  const int row = bindingRow({InputKind::PageButton, action});
  if (row < 0) return;
  if (down) {
    game.lastDevice = Device::Touch;
    pressRow(game, row, game.keys.pageRows);
  } else {
    releaseRow(row, game.keys.pageRows);
  }
}
