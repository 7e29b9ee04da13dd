// The touch callback. The gestures (stick, drag, tap, hold) are told apart by their own module;
// until it is in, a touch only marks the touch player, so the help lists the touch controls.
#include "app/game.h"
#include "platform/touch.h"

void onTouch(Game& game, const platform::Touch& touch) {
  if (touch.phase == platform::TouchPhase::Down) game.lastDevice = Device::Touch;
}
