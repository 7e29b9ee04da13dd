// The graphics errors of the browser build. glGetError is a round trip to the browser's GPU
// process that waits for all the work sent before it (with software WebGL, a whole frame's
// drawing, or the start-up's uploads), so it is asked only when nothing is in flight, and never
// inside a frame. The start-up's calls are checked once they are done, before the first frame;
// then a timer makes a check due every two seconds: made at once when no frame is in flight,
// else in a task of its own once none is, the animation frames passing till then (events.cpp).
// The game's end checks its last frames. An error ends the game as one found at a frame's end
// did: its message, then no frame. A call that fails is so reported at most two seconds later,
// plus the drawing of the frames that may be in flight.
#include <emscripten/eventloop.h>

#include "platform/gles/gles.h"
#include "platform/web/web.h"

namespace platform::web {
namespace {

constexpr double kEveryMs = 2000;
long gTimer = 0;
bool gDue = false;       // a check waits for the frames in flight
bool gChecking = false;  // a check's task is set

void check(void*) {
  gChecking = false;
  gDue = false;
  // A lost context's errors tell nothing of the game: the loop stops before the next frame.
  if (gameCanRun() && !contextLost()) checkGraphicsErrors();
}

void onTimer(void*) {
  if (!gameCanRun()) {
    emscripten_clear_interval(gTimer);
    return;
  }
  if (gles::allFramesDrawn()) check(nullptr);
  else gDue = true;
}

}  // namespace

// The start-up's calls are the first to check.
void watchGraphicsErrors() {
  gDue = true;
  gTimer = emscripten_set_interval(onTimer, kEveryMs, nullptr);
}

bool graphicsCheckComing() {
  if (!gDue) return false;
  if (!gChecking && gles::allFramesDrawn()) {
    gChecking = true;
    emscripten_set_timeout(check, 0, nullptr);
  }
  return true;
}

void checkGraphicsErrors() {
  InGame inGame;
  gles::checkSinceLastCheck();
}

}  // namespace platform::web
