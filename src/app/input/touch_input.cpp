// Once a frame the touch gestures (app/controls/touch_gestures.h) into the actions: the stick moves, a
// drag turns, a tap and a long press act as their bindings' rows say.
#include "app/actions.h"
#include "app/game.h"
#include "platform/touch.h"

namespace {

void actGesture(Game& game, int gesture, int times) {
  const int row = rowOf(game.bindings, {InputKind::TouchGesture, gesture});
  if (row < 0) return;
  for (int i = 0; i < times; ++i) act(game, game.bindings.rows[row].action);
}

}  // namespace

void readTouches(Game& game) {
  const TouchFrame touches = game.touches.update(game.gameTime);
  if (game.options.open) return;  // the camera stands still and nothing is picked
  game.analog.touchMove = moveTilt({touches.moveX, touches.moveZ});
  const Settings& settings = game.settings.values;
  const float pitch = settings.invertTouch ? -touches.pitch : touches.pitch;
  game.analog.touchTurn.yaw += touches.yaw * settings.touchSensitivity;
  game.analog.touchTurn.pitch += pitch * settings.touchSensitivity;
  actGesture(game, gesture::Tap, touches.taps);
  actGesture(game, gesture::Hold, touches.longPresses);
  if (touches.stick != game.shownStick) {
    game.shownStick = touches.stick;
    platform::showTouchStick(touches.stick);
  }
}
