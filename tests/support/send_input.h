#pragma once
// Input as a back-end reports it: pushed to the headless back-end, dispatched by a message step
// into the game's record, then acted on as the next frame starts (without drawing the frame), so
// that a test sees at once what an input does. Each event happens at the counter's time.
#include "app/actions.h"
#include "platform/headless/headless.h"
#include "platform/window.h"

inline void actNow(Game& game) {
  platform::processMessages();
  actOnInput(game);
}
inline void keyDown(Game& game, int key) {
  platform::headless::pushKeyDown(key);
  actNow(game);
}
inline void keyUp(Game& game, int key) {
  platform::headless::pushKeyUp(key);
  actNow(game);
}
inline void mouseMove(Game& game, int dx, int dy) {
  platform::headless::pushMouseMove(dx, dy);
  actNow(game);
}
inline void mousePress(Game& game, int button) {
  platform::headless::pushMousePress(button);
  actNow(game);
}
inline void mouseRelease(Game& game, int button) {
  platform::headless::pushMouseRelease(button);
  actNow(game);
}
inline void mouseWheel(Game& game, int notches) {
  platform::headless::pushMouseWheel(notches);
  actNow(game);
}
inline void focusLost(Game& game) {
  platform::headless::pushFocusLost();
  actNow(game);
}
