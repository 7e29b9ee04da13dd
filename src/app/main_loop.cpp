#include "app/game.h"
#include "platform/window.h"

void registerInputCallbacks(Game& game) {
  platform::InputCallbacks callbacks;
  callbacks.user = &game;
  callbacks.keyDown = [](void* g, int key) { onKeyDown(*static_cast<Game*>(g), key); };
  callbacks.keyUp = [](void* g, int key) { onKeyUp(*static_cast<Game*>(g), key); };
  callbacks.mouseMove = [](void* g, int, int, int, int dx, int dy) { onMouseMove(*static_cast<Game*>(g), dx, dy); };
  callbacks.mousePress = [](void* g, int, int button, int, int) { onMousePress(*static_cast<Game*>(g), button); };
  callbacks.mouseWheel = [](void* g, int, int notches) { onMouseWheel(*static_cast<Game*>(g), notches); };
  callbacks.focusLost = [](void* g) { onFocusLost(*static_cast<Game*>(g)); };
  callbacks.windowClosed = [](void* g) { static_cast<Game*>(g)->running = false; };
  platform::setInputCallbacks(callbacks);
}

// The frame first, then the messages; `running` is tested after the message step, so a quit
// that arrives there ends the loop without another frame.
void runMainLoop(Game& game) {
  do {
    updateAndDrawFrame(game);
    platform::processMessages();
  } while (game.running);
}
