// Headless window: no window at all, and input that tests push into a queue.
#include <cstdlib>
#include <vector>

#include "platform/common/frame_callback.h"
#include "platform/desktop/screenshot_capture.h"
#include "platform/gamepad.h"
#include "platform/image.h"
#include "platform/headless/headless.h"
#include "platform/logical_frame.h"
#include "platform/controls_list.h"
#include "platform/screen.h"
#include "platform/menu_rows.h"
#include "platform/window.h"

namespace platform {
namespace {

InputCallbacks gCallbacks;
std::vector<InputEvent> gEvents;  // its capacity kept, so a steady stream of input allocates nothing
long gFramesLeft = -1;  // TAVRELLE_HEADLESS_FRAMES: close the window after that many passes
bool gFullScreen = false;
TouchStick gTouchStick;
bool gScreenKeptOn = false;
bool gMouseLocked = false;
int gRumbles = 0;
gamepad::ConnectedPads gConnectedPads;
bool gTouchScreen = false;
std::string gControlInputs;
ClaimedKeys gClaimedKeys;
std::vector<MenuRow> gMenuRows;

// An event pushed without a time happens when it is pushed, on the test's counter.
double now() { return static_cast<double>(headless::currentCounter()) / headless::kCounterFrequency; }

}  // namespace

void setApplicationName(const char* name) { screenshots::setGameName(name); }
void enumerateDisplays() {}

void createWindow(const WindowSettings& settings) {
  // No window to show it, but the file is read as the desktop reads it: a missing icon ends
  // both alike.
  if (settings.icon) readWindowIcon(settings.icon);
  if (const char* frames = std::getenv("TAVRELLE_HEADLESS_FRAMES")) gFramesLeft = std::atol(frames);
}

void setInputCallbacks(const InputCallbacks& callbacks) { gCallbacks = callbacks; }
void claimKeys(const ClaimedKeys& keys) { gClaimedKeys = keys; }
void showMenuRows(const MenuRow* rows, int count) { gMenuRows.assign(rows, rows + count); }
void lockMouse() { gMouseLocked = true; }
void unlockMouse() { gMouseLocked = false; }
void showTouchStick(const TouchStick& stick) { gTouchStick = stick; }
bool touchScreen() { return gTouchScreen; }
void gamepad::rumble(float, int) { ++gRumbles; }
gamepad::ConnectedPads gamepad::connectedPads() { return gConnectedPads; }

void keepScreenOn(bool on) { gScreenKeptOn = on; }
void showControlInputs(const char* lines) { gControlInputs = lines; }

// Only remembered: the frame stays the logical one, so every draw is the same in both.
bool fullScreenAvailable() { return true; }

bool toggleFullScreen() {
  gFullScreen = !gFullScreen;
  return true;
}

void processMessages() {
  if (gFramesLeft >= 0 && gFramesLeft-- == 0) headless::pushWindowClose();
  // By index: a callback may push more, and those are dispatched in this pass too.
  for (size_t i = 0; i < gEvents.size(); ++i) {
    const InputEvent e = gEvents[i];
    report(gCallbacks, e);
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
void push(const InputEvent& event) { gEvents.push_back(event); }
void pushKeyDown(int key) { push(pressOf(Source::Key, key, now())); }
void pushKeyUp(int key) { push(releaseOf(Source::Key, key, now())); }
void pushMouseMove(int dx, int dy) { push(mouseMoveOf(dx, dy, now())); }
void pushMousePress(int button) { push(pressOf(Source::MouseButton, button, now())); }
void pushMouseRelease(int button) { push(releaseOf(Source::MouseButton, button, now())); }
void pushMouseWheel(int notches) { push(wheelOf(notches, now())); }
void pushFocusLost() { push(eventOf(EventKind::FocusLost, now())); }
void pushWindowClose() { push(eventOf(EventKind::WindowClose, now())); }
void pushGamepadAxis(int pad, int axis, float value) { push(padAxisOf(pad, axis, gamepad::axisValue(axis, value), now())); }
void pushGamepadButton(int pad, int button, bool down) { push(buttonOf(down, Source::PadButton, button, now(), pad)); }
void pushGamepadRemoved(int pad) { push(padRemovedOf(pad, now())); }
void pushTouch(const Touch& touch) { push(touchOf(touch, now())); }
void pushPageButton(int row, bool down) { push(buttonOf(down, Source::PageButton, row, now())); }
void clearInput() { gEvents.clear(); }
bool fullScreen() { return gFullScreen; }
void resetFullScreen() { gFullScreen = false; }
const TouchStick& touchStick() { return gTouchStick; }
bool screenKeptOn() { return gScreenKeptOn; }
bool mouseLocked() { return gMouseLocked; }
int rumbles() { return gRumbles; }
void setConnectedPads(gamepad::ConnectedPads pads) { gConnectedPads = pads; }
void setTouchScreen(bool touch) { gTouchScreen = touch; }
const std::string& controlInputs() { return gControlInputs; }
const ClaimedKeys& claimedKeys() { return gClaimedKeys; }
const std::vector<MenuRow>& menuRows() { return gMenuRows; }
void resetRumbles() { gRumbles = 0; }
}  // namespace headless

}  // namespace platform
