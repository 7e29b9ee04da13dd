// Headless window: no window at all, and input that tests push into a queue.
#include <cstdlib>
#include <vector>

#include "platform/common/frame_callback.h"
#include "platform/desktop/screenshot_capture.h"
#include "platform/headless/headless.h"
#include "platform/logical_frame.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace platform {
namespace {

enum class EventType {
  KeyDown,
  KeyUp,
  MouseMove,
  MousePress,
  MouseWheel,
  FocusLost,
  WindowClose,
  PadAxis,
  PadButton,
  PadRemoved,
  Touch,
  ControlButton,
};
struct Event {
  EventType type = EventType::KeyDown;
  int a = 0, b = 0;
  float value = 0;
  Touch touch;
};

InputCallbacks gCallbacks;
std::vector<Event> gEvents;  // its capacity kept, so a steady stream of input allocates nothing
long gFramesLeft = -1;  // TAVRELLE_HEADLESS_FRAMES: close the window after that many passes
bool gFullScreen = false;
TouchStick gTouchStick;
bool gScreenKeptOn = false;
// The locked pointer sits at the frame's centre.
constexpr int kCentreX = kLogicalFrame.width / 2, kCentreY = kLogicalFrame.height / 2;

Event& push(EventType type, int a = 0, int b = 0, float value = 0) {
  Event& e = gEvents.emplace_back();
  e.type = type, e.a = a, e.b = b, e.value = value;
  return e;
}

void dispatch(const Event& e) {
  void* user = gCallbacks.user;
  switch (e.type) {
    case EventType::KeyDown: if (gCallbacks.keyDown) gCallbacks.keyDown(user, e.a); break;
    case EventType::KeyUp: if (gCallbacks.keyUp) gCallbacks.keyUp(user, e.a); break;
    case EventType::MouseMove: if (gCallbacks.mouseMove) gCallbacks.mouseMove(user, 0, kCentreX, kCentreY, e.a, e.b); break;
    case EventType::MousePress: if (gCallbacks.mousePress) gCallbacks.mousePress(user, 0, e.a, kCentreX, kCentreY); break;
    case EventType::MouseWheel: if (gCallbacks.mouseWheel) gCallbacks.mouseWheel(user, 0, e.a); break;
    case EventType::FocusLost: if (gCallbacks.focusLost) gCallbacks.focusLost(user); break;
    case EventType::WindowClose: if (gCallbacks.windowClosed) gCallbacks.windowClosed(user); break;
    case EventType::PadAxis: if (gCallbacks.gamepadAxis) gCallbacks.gamepadAxis(user, e.a, e.b, e.value); break;
    case EventType::PadButton: if (gCallbacks.gamepadButton) gCallbacks.gamepadButton(user, e.a, e.b, e.value != 0); break;
    case EventType::PadRemoved: if (gCallbacks.gamepadRemoved) gCallbacks.gamepadRemoved(user, e.a); break;
    case EventType::Touch: if (gCallbacks.touch) gCallbacks.touch(user, e.touch); break;
    case EventType::ControlButton: if (gCallbacks.controlButton) gCallbacks.controlButton(user, e.a, e.value != 0); break;
  }
}

}  // namespace

void setApplicationName(const char* name) { screenshots::setGameName(name); }
void enumerateDisplays() {}

void createWindow(const WindowSettings&) {
  if (const char* frames = std::getenv("TAVRELLE_HEADLESS_FRAMES")) gFramesLeft = std::atol(frames);
}

void setInputCallbacks(const InputCallbacks& callbacks) { gCallbacks = callbacks; }
void lockMouse() {}
void showTouchStick(const TouchStick& stick) { gTouchStick = stick; }

void keepScreenOn(bool on) { gScreenKeptOn = on; }

// Only remembered: the frame stays the logical one, so every draw is the same in both.
bool fullScreenAvailable() { return true; }

bool toggleFullScreen() {
  gFullScreen = !gFullScreen;
  return true;
}

void processMessages() {
  if (gFramesLeft >= 0 && gFramesLeft-- == 0) push(EventType::WindowClose);
  // By index: a callback may push more, and those are dispatched in this pass too.
  for (size_t i = 0; i < gEvents.size(); ++i) {
    const Event e = gEvents[i];
    dispatch(e);
  }
  gEvents.clear();
}

void runLoop(const bool& running) {
  do {
    frame_callback::run();
    processMessages();
  } while (running);
}

namespace headless {
void pushKeyDown(int key) { push(EventType::KeyDown, key); }
void pushKeyUp(int key) { push(EventType::KeyUp, key); }
void pushMouseMove(int dx, int dy) { push(EventType::MouseMove, dx, dy); }
void pushMousePress(int button) { push(EventType::MousePress, button); }
void pushMouseWheel(int notches) { push(EventType::MouseWheel, notches); }
void pushFocusLost() { push(EventType::FocusLost); }
void pushWindowClose() { push(EventType::WindowClose); }
void pushGamepadAxis(int pad, int axis, float value) { push(EventType::PadAxis, pad, axis, value); }
void pushGamepadButton(int pad, int button, bool down) { push(EventType::PadButton, pad, button, down ? 1.0f : 0.0f); }
void pushGamepadRemoved(int pad) { push(EventType::PadRemoved, pad); }
void pushTouch(const Touch& touch) { push(EventType::Touch).touch = touch; }
void pushControlButton(int action, bool down) { push(EventType::ControlButton, action, 0, down ? 1.0f : 0.0f); }
void clearInput() { gEvents.clear(); }
bool fullScreen() { return gFullScreen; }
void resetFullScreen() { gFullScreen = false; }
const TouchStick& touchStick() { return gTouchStick; }
bool screenKeptOn() { return gScreenKeptOn; }
}  // namespace headless

}  // namespace platform
