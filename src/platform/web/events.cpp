// The page's events become the game's input events, each at its own event.timeStamp, and the
// browser's animation frames drive the loop.
#include <emscripten/emscripten.h>

#include "platform/common/frame_callback.h"
#include "platform/gles/gles.h"
#include "platform/web/web.h"
#include "platform/window.h"

namespace platform {
namespace {

InputCallbacks gCallbacks;
ClaimedKeys gClaimed;  // as the game last published them
bool gWantLock = false;  // the game asked for the mouse lock
bool gLocked = false;    // the browser granted it
// A finger touched the stage since the last mouse press: the keys do not take the mouse then.
// A browser that locks the pointer reports every finger at one place.
bool gFingers = false;
// The mouse buttons whose press the game heard: their release is its too, wherever the pointer is
// by then (a click that only took the mouse has no release to report).
unsigned gButtonsReported = 0;
bool gStopped = false;
// Set while game code runs. A fatal error ends the call with an exception instead of a
// return, so a flag still set at the next entry means the game has ended with an error.
bool gInGame = false;

}  // namespace

namespace web {

// Nothing of the game runs again once the loop stopped or a call into the game never returned.
bool gameCanRun() {
  if (gInGame) {
    gInGame = false;
    stopLoop("error");
  }
  return !gStopped;
}

InGame::InGame() { gInGame = true; }
InGame::~InGame() { gInGame = false; }

const InputCallbacks& callbacks() { return gCallbacks; }

void fingerDown() {
  gFingers = true;
  if (gLocked) emscripten_exit_pointerlock();
}

}  // namespace web

namespace {

using web::gameCanRun;
using web::InGame;

// Browsers grant the pointer lock only inside the handler of a user action.
void askForLock() {
  if (gWantLock && !gLocked && !gFingers) emscripten_request_pointerlock(web::kCanvas, EM_FALSE);
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void*) {
  const int key = web::keyCode(event->code);
  if (!gameCanRun()) return EM_FALSE;
  InGame inGame;
  const double time = web::eventTime(event->timestamp);
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
    askForLock();
    // One key-down per press: the keyboard's auto-repeat is not a new press.
    if (!event->repeat) report(gCallbacks, pressOf(Source::Key, key, time));
  } else {
    report(gCallbacks, releaseOf(Source::Key, key, time));
  }
  // The page does not scroll or search on the game's keys, auto-repeated ones included.
  return gClaimed.claims(key);
}

EM_BOOL onMouseDown(int, const EmscriptenMouseEvent* event, void*) {
  if (!gameCanRun()) return EM_FALSE;
  gFingers = false;
  if (gWantLock && !gLocked) {  // this click only takes the mouse
    askForLock();
    return EM_TRUE;
  }
  InGame inGame;
  InputEvent press = pressOf(Source::MouseButton, web::buttonIndex(event->button), web::eventTime(event->timestamp));
  if (!gLocked) web::pointerOnCanvas(event->targetX, event->targetY, press.x, press.y);  // the free pointer's place
  gButtonsReported |= 1u << (press.code & 31);
  report(gCallbacks, press);
  return EM_TRUE;
}

// Heard on the whole document: a button pressed on the picture may be let go anywhere, so the
// release has no place on the picture (the game reads none).
EM_BOOL onMouseUp(int, const EmscriptenMouseEvent* event, void*) {
  const int button = web::buttonIndex(event->button);
  const unsigned bit = 1u << (button & 31);
  if (!(gButtonsReported & bit) || !gameCanRun()) return EM_FALSE;
  gButtonsReported &= ~bit;
  InGame inGame;
  report(gCallbacks, releaseOf(Source::MouseButton, button, web::eventTime(event->timestamp)));
  return EM_TRUE;
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent* event, void*) {
  if (!gameCanRun() || !gLocked) return EM_FALSE;  // the free pointer does not turn the view
  if (!event->movementX && !event->movementY) return EM_TRUE;
  InGame inGame;
  report(gCallbacks, mouseMoveOf(static_cast<int>(event->movementX), static_cast<int>(event->movementY),
                                 web::eventTime(event->timestamp)));
  return EM_TRUE;
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* event, void*) {
  if (!gameCanRun()) return EM_FALSE;
  InGame inGame;
  report(gCallbacks, wheelOf(web::wheelNotches(event->deltaY, event->deltaMode), web::eventTime(event->mouse.timestamp)));
  return EM_TRUE;
}

// What the fingers and the page's buttons held is let go first, as the keys are. The browser
// gives these events no time, and nothing of the game depends on it.
void focusLost() {
  web::releaseTouches();
  if (!gameCanRun()) return;
  InGame inGame;
  report(gCallbacks, eventOf(EventKind::FocusLost, 0));
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void*) {
  focusLost();
  return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (event->hidden) focusLost();
  return EM_FALSE;
}

EM_BOOL onPointerLock(int, const EmscriptenPointerlockChangeEvent* event, void*) {
  gLocked = event->isActive;
  return EM_FALSE;
}

// The loop: one frame per animation frame while `running` holds; cancelled after the frame in
// which it became false, so no frame follows the one that ended the game.
const bool* gRunning = nullptr;

// The last frames' graphics calls are checked first: an error there ends the game as an error.
void endGame() {
  web::checkGraphicsErrors();
  web::stopLoop("ended");
}

void step(void*) {
  if (!gameCanRun()) return;
  if (web::contextLost()) return;  // no frame until the graphics are back (window.cpp)
  if (!*gRunning) {
    endGame();
    return;
  }
  if (web::graphicsCheckComing()) return;  // a check waits for nothing in flight, then runs first
  // The GPU may draw the last frame while this one is made; but while it still draws the one
  // before, a new frame would only queue behind both, and the picture would fall frames behind
  // the game: this animation frame passes.
  if (!gles::frameMayBegin()) return;
  {
    InGame inGame;
    web::sampleGamepads();  // before the frame, so that a press acts in the frame that sees it
    frame_callback::run();
  }
  if (!*gRunning) endGame();
}

}  // namespace

namespace web {

void installInput() {
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  const char* document = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
  emscripten_set_keydown_callback(window, nullptr, EM_TRUE, onKey);
  emscripten_set_keyup_callback(window, nullptr, EM_TRUE, onKey);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouseDown);
  emscripten_set_mouseup_callback(document, nullptr, EM_TRUE, onMouseUp);
  emscripten_set_mousemove_callback(document, nullptr, EM_TRUE, onMouseMove);
  emscripten_set_wheel_callback(kCanvas, nullptr, EM_TRUE, onWheel);
  emscripten_set_blur_callback(kCanvas, nullptr, EM_TRUE, onBlur);
  emscripten_set_blur_callback(window, nullptr, EM_TRUE, onBlur);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
  emscripten_set_pointerlockchange_callback(document, nullptr, EM_TRUE, onPointerLock);
  installGamepads();
  installTouches();
}

void stopLoop(const char* state) {
  if (gStopped) return;
  gStopped = true;
  emscripten_cancel_main_loop();
  if (gLocked) emscripten_exit_pointerlock();
  tellPage(state);
}

}  // namespace web

void setInputCallbacks(const InputCallbacks& callbacks) { gCallbacks = callbacks; }
void claimKeys(const ClaimedKeys& keys) { gClaimed = keys; }

// The lock itself comes with the next click or key press: browsers refuse it at other times.
void lockMouse() { gWantLock = true; }

void unlockMouse() {
  gWantLock = false;
  if (gLocked) emscripten_exit_pointerlock();
}

// The browser delivers the events between animation frames, each through its callback.
void processMessages() {}

void runLoop(const bool& running) {
  // The start-up's creations were not checked one by one: they are, once the GPU has done them,
  // before the first frame (watchGraphicsErrors).
  gles::fenceFrame();
  gRunning = &running;
  web::watchGraphicsErrors();
  web::tellPage("running");
  emscripten_set_main_loop_arg(step, nullptr, 0, EM_FALSE);
}

}  // namespace platform
