// The message step: SDL's events become the game's input events, each at the time SDL stamped it.
#include "platform/common/frame_callback.h"
#include "platform/logical_frame.h"
#include "platform/picture_rect.h"
#include "platform/sdl/sdl.h"
#include "platform/window.h"

namespace platform {
namespace {

InputCallbacks gCallbacks;
bool gMouseLocked = false;
bool gClosed = false;
// SDL stamps its events in milliseconds of SDL_GetTicks(); this maps them onto the counter's
// line. Both run on the same monotonic clock, so it is taken once.
double gTicksToCounter = 0;

// Relative mode hides the cursor, keeps it in the window and reports plain movement. The
// offscreen driver has no mouse to capture, and a game without mouse input still runs.
void captureMouse() { SDL_SetRelativeMouseMode(SDL_TRUE); }

void windowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (gMouseLocked) captureMouse();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST: report(gCallbacks, eventOf(EventKind::FocusLost, sdl::eventTime(event.timestamp))); break;
    default: break;
  }
}

// SDL_QUIT follows the close of the last window; the game hears of it once.
void windowClosed(Uint32 timestamp) {
  if (gClosed) return;
  gClosed = true;
  report(gCallbacks, eventOf(EventKind::WindowClose, sdl::eventTime(timestamp)));
}

// A button pressed or released, with the free pointer's place on the logical frame, which lies
// between the window's bars; the locked pointer has no place.
InputEvent click(const SDL_MouseButtonEvent& button, double time) {
  InputEvent e = buttonOf(button.state == SDL_PRESSED, Source::MouseButton, sdl::buttonIndex(button.button), time);
  int width = 0, height = 0;
  SDL_GetWindowSize(sdl::window(), &width, &height);
  const PixelRect picture = pictureRect(width, height);
  if (gMouseLocked || picture.width <= 0 || picture.height <= 0) return e;
  e.x = (button.x - picture.x) * kLogicalFrame.width / picture.width;
  e.y = (button.y - picture.y) * kLogicalFrame.height / picture.height;
  return e;
}

void dispatch(const SDL_Event& event) {
  const double time = sdl::eventTime(event.common.timestamp);
  switch (event.type) {
    case SDL_QUIT: windowClosed(event.common.timestamp); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) windowClosed(event.common.timestamp);
      else windowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      // One key-down per press: the keyboard's auto-repeat is not a new press.
      if (!event.key.repeat) report(gCallbacks, pressOf(Source::Key, sdl::keyCode(event.key.keysym.sym), time));
      break;
    case SDL_KEYUP: report(gCallbacks, releaseOf(Source::Key, sdl::keyCode(event.key.keysym.sym), time)); break;
    case SDL_MOUSEMOTION:
      if (event.motion.xrel || event.motion.yrel)
        report(gCallbacks, mouseMoveOf(event.motion.xrel, event.motion.yrel, sdl::eventTime(sdl::motionTicks(event.motion))));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: report(gCallbacks, click(event.button, time)); break;
    case SDL_MOUSEWHEEL: report(gCallbacks, wheelOf(sdl::wheelNotches(event.wheel), time)); break;
    default: sdl::gamepadEvent(event, time, gCallbacks); break;
  }
}

}  // namespace

// The desktop window has no other use for a key: every key is the game's.
void claimKeys(const ClaimedKeys&) {}

void setInputCallbacks(const InputCallbacks& callbacks) {
  gCallbacks = callbacks;
  gTicksToCounter = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()) -
                    SDL_GetTicks64() / 1000.0;
}

namespace sdl {
double eventTime(double ticks) { return ticks / 1000.0 + gTicksToCounter; }
}  // namespace sdl

void lockMouse() {
  gMouseLocked = true;
  captureMouse();
}

void unlockMouse() {
  gMouseLocked = false;
  SDL_SetRelativeMouseMode(SDL_FALSE);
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
// A desktop window is pointed at: its fingers, where it has any, are the mouse's.
bool touchScreen() { return false; }

}  // namespace platform
