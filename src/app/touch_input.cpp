// Touches: raw fingers into the gestures (app/touch_gestures.h) as they come, and once a frame
// the gestures into the actions: the stick moves, a drag turns, a tap and a long press act as
// their bindings' rows say.
#include "app/actions.h"
#include "app/game.h"
#include "platform/touch.h"

namespace {

void actGesture(Game& game, int gesture, int times) {
  const int row = bindingRow({InputKind::TouchGesture, gesture});
  if (row < 0) return;
  for (int i = 0; i < times; ++i) act(game, bindingTable()[row].action);
}

bool sameStick(const platform::TouchStick& a, const platform::TouchStick& b) {
  return a.shown == b.shown && a.centreX == b.centreX && a.centreY == b.centreY && a.thumbX == b.thumbX &&
         a.thumbY == b.thumbY && a.radius == b.radius;
}

}  // namespace

void onTouch(Game& game, const platform::Touch& touch) {
  if (touch.phase == platform::TouchPhase::Down) game.lastDevice = Device::Touch;
  game.touches.onTouch(touch, secondsSinceStart(game));
}

void readTouches(Game& game) {
  const TouchFrame touches = game.touches.update(game.gameTime);
  game.analog.touchMove = moveTilt({touches.moveX, touches.moveZ});
  game.analog.touchTurn.yaw += touches.yaw;
  game.analog.touchTurn.pitch += touches.pitch;
  actGesture(game, gesture::Tap, touches.taps);
  actGesture(game, gesture::Hold, touches.longPresses);
  if (!sameStick(touches.stick, game.shownStick)) {
    game.shownStick = touches.stick;
    platform::showTouchStick(touches.stick);
  }
}
