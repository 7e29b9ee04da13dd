// The message step: SDL's events become the game's input callbacks.
#include "platform/common/frame_callback.h"
#include "platform/sdl/sdl.h"
#include "platform/window.h"

namespace platform {
namespace {

InputCallbacks gCallbacks;
bool gMouseLocked = false;
bool gClosed = false;

// Relative mode hides the cursor, keeps it in the window and reports plain movement. The
// offscreen driver has no mouse to capture, and a game without mouse input still runs.
void captureMouse() { SDL_SetRelativeMouseMode(SDL_TRUE); }

void windowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (gMouseLocked) captureMouse();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (gCallbacks.focusLost) gCallbacks.focusLost(gCallbacks.user);
      break;
    default: break;
  }
}

// SDL_QUIT follows the close of the last window; the game hears of it once.
void windowClosed() {
  if (gClosed) return;
  gClosed = true;
  if (gCallbacks.windowClosed) gCallbacks.windowClosed(gCallbacks.user);
}

void dispatch(const SDL_Event& event) {
  void* user = gCallbacks.user;
  switch (event.type) {
    case SDL_QUIT: windowClosed(); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) windowClosed();
      else windowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      // One key-down per press: the keyboard's auto-repeat is not a new press.
      if (!event.key.repeat && gCallbacks.keyDown) gCallbacks.keyDown(user, sdl::keyCode(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      if (gCallbacks.keyUp) gCallbacks.keyUp(user, sdl::keyCode(event.key.keysym.sym));
      break;
    case SDL_MOUSEMOTION:
      if ((event.motion.xrel || event.motion.yrel) && gCallbacks.mouseMove)
        gCallbacks.mouseMove(user, 0, event.motion.x, event.motion.y, event.motion.xrel, event.motion.yrel);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (gCallbacks.mousePress)
        gCallbacks.mousePress(user, 0, sdl::buttonIndex(event.button.button), event.button.x, event.button.y);
      break;
    case SDL_MOUSEWHEEL:
      if (gCallbacks.mouseWheel) gCallbacks.mouseWheel(user, 0, sdl::wheelNotches(event.wheel));
      break;
    default: sdl::gamepadEvent(event, gCallbacks); break;
  }
}

}  // namespace

void setInputCallbacks(const InputCallbacks& callbacks) { gCallbacks = callbacks; }

void lockMouse() {
  gMouseLocked = true;
  captureMouse();
}

void processMessages() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) dispatch(event);
}

void runLoop(const bool& running) {
  do {
    frame_callback::run();
    processMessages();
  } while (running);
}

// The desktop game is played with keys, mouse and pads: nothing shows a stick.
void showTouchStick(const TouchStick&) {}

}  // namespace platform
