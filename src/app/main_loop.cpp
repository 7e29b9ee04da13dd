/*
 * Connects the platform's window and input events to one Game, then hands control to the
 * platform's loop. The game's address goes in as the user pointer; the lambdas capture nothing,
 * and those that need the game cast that pointer back before they forward to a handler. The Game
 * must therefore outlive the loop. Closing the window only clears `running`, the same flag the
 * loop is given to run on.
 */
#include "app/game.h"
#include "platform/window.h"

void registerInputCallbacks(Game& game) {
  platform::InputCallbacks callbacks;
  callbacks.user = &game;
  callbacks.keyDown = [](void* g, int key) { onKeyDown(*static_cast<Game*>(g), key); };
  callbacks.keyUp = [](void* g, int key) { onKeyUp(*static_cast<Game*>(g), key); };
  // Only the movement, dx and dy, goes on to the handler; the other three numbers are dropped.
  callbacks.mouseMove = [](void* g, int, int, int, int dx, int dy) { onMouseMove(*static_cast<Game*>(g), dx, dy); };
  callbacks.mousePress = [](void* g, int, int button, int, int) { onMousePress(*static_cast<Game*>(g), button); };
  callbacks.mouseWheel = [](void* g, int, int notches) { onMouseWheel(*static_cast<Game*>(g), notches); };
  callbacks.focusLost = [](void* g) { onFocusLost(*static_cast<Game*>(g)); };
  callbacks.windowClosed = [](void* g) { static_cast<Game*>(g)->running = false; };
  callbacks.handlesKey = [](void*, int key) { return handlesKey(key, platformOffers()); };
  callbacks.gamepadAxis = [](void* g, int pad, int axis, float value) {
    onGamepadAxis(*static_cast<Game*>(g), pad, axis, value);
  };
  callbacks.gamepadButton = [](void* g, int pad, int button, bool down) {
    onGamepadButton(*static_cast<Game*>(g), pad, button, down);
  };
  callbacks.gamepadRemoved = [](void* g, int pad) { onGamepadRemoved(*static_cast<Game*>(g), pad); };
  callbacks.touch = [](void* g, const platform::Touch& touch) { onTouch(*static_cast<Game*>(g), touch); };
  callbacks.controlButton = [](void* g, int action, bool down) { onControlButton(*static_cast<Game*>(g), action, down); };
  platform::setInputCallbacks(callbacks);
}

// The platform's loop: the frame first, then the messages, while `running` holds.
void runMainLoop(Game& game) {
  platform::setFrameCallback(&game, [](void* g) { updateAndDrawFrame(*static_cast<Game*>(g)); });
  platform::runLoop(game.running);
}
