// Once a frame the touch gestures (app/controls/touch_gestures.h) into the actions: the stick
// moves, a drag turns; the taps and long presses go to the frame.
#include "app/game.h"
#include "app/input/play_input.h"
#include "platform/touch.h"

GestureActs readTouches(Game& game) {
  const TouchFrame touches = game.touches.update(game.gameTime);
  if (game.optionsScreen.open) return {};  // the camera stands still and nothing is picked
  game.analog.touchMove = moveTilt({touches.moveX, touches.moveZ});
  const Settings& settings = game.settings.values;
  const float pitch = settings.invertTouch ? -touches.pitch : touches.pitch;
  game.analog.touchTurn.yaw += touches.yaw * settings.touchSensitivity;
  game.analog.touchTurn.pitch += pitch * settings.touchSensitivity;
  if (touches.stick != game.shownStick) {
    game.shownStick = touches.stick;
    platform::showTouchStick(touches.stick);
  }
  return {.taps = touches.taps, .longPresses = touches.longPresses};
}
