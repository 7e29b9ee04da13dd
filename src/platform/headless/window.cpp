// Headless window: no window at all, and input that tests push into a queue.
#include <cstdlib>
#include <deque>

#include "platform/common/frame_callback.h"
#include "platform/desktop/screenshot_capture.h"
#include "platform/headless/headless.h"
#include "platform/logical_frame.h"
#include "platform/window.h"

namespace platform {
namespace {

enum class EventType { KeyDown, KeyUp, MouseMove, MousePress, MouseWheel, FocusLost, WindowClose };
struct Event {
  EventType type;
  int a = 0, b = 0;
};

InputCallbacks gCallbacks;
std::deque<Event> gEvents;
long gFramesLeft = -1;  // TAVRELLE_HEADLESS_FRAMES: close the window after that many passes
bool gFullScreen = false;
TouchStick gTouchStick;
// The locked pointer sits at the frame's centre.
constexpr int kCentreX = kLogicalFrame.width / 2, kCentreY = kLogicalFrame.height / 2;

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

// Only remembered: the frame stays the logical one, so every draw is the same in both.
bool fullScreenAvailable() { return true; }

bool toggleFullScreen() {
  gFullScreen = !gFullScreen;
  return true;
}

void processMessages() {
  if (gFramesLeft >= 0 && gFramesLeft-- == 0) gEvents.push_back({EventType::WindowClose});
  while (!gEvents.empty()) {
    const Event e = gEvents.front();
    gEvents.pop_front();
    dispatch(e);
  }
}

void runLoop(const bool& running) {
  do {
    frame_callback::run();
    processMessages();
  } while (running);
}

namespace headless {
void pushKeyDown(int key) { gEvents.push_back({EventType::KeyDown, key}); }
void pushKeyUp(int key) { gEvents.push_back({EventType::KeyUp, key}); }
void pushMouseMove(int dx, int dy) { gEvents.push_back({EventType::MouseMove, dx, dy}); }
void pushMousePress(int button) { gEvents.push_back({EventType::MousePress, button}); }
void pushMouseWheel(int notches) { gEvents.push_back({EventType::MouseWheel, notches}); }
void pushFocusLost() { gEvents.push_back({EventType::FocusLost}); }
void pushWindowClose() { gEvents.push_back({EventType::WindowClose}); }
void clearInput() { gEvents.clear(); }
bool fullScreen() { return gFullScreen; }
void resetFullScreen() { gFullScreen = false; }
const TouchStick& touchStick() { return gTouchStick; }
}  // namespace headless

}  // namespace platform
