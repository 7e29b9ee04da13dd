// The graphics errors of the browser build. glGetError is a round trip to the browser's GPU
// process that waits for all the work sent before it (with software WebGL, the whole frame's
// drawing), so no frame asks it. The start-up's calls are checked when the loop starts; then a
// timer checks every two seconds between animation frames, and the game's end checks its last
// frames. An error ends the game as one found at a frame's end did: its message, then no frame.
// A call that fails is so reported at most two seconds later, plus the drawing of the one frame
// that may be in flight (frames wait for the one before: events.cpp).
#include <emscripten/eventloop.h>

#include "platform/gles/gles.h"
#include "platform/web/web.h"

namespace platform::web {
namespace {

constexpr double kEveryMs = 2000;
long gTimer = 0;

void onTimer(void*) {
  if (!gameCanRun()) {
    emscripten_clear_interval(gTimer);
    return;
  }
  // A lost context's errors tell nothing of the game: the next frame stops the loop.
  if (!contextLost()) checkGraphicsErrors();
}

}  // namespace

void watchGraphicsErrors() { gTimer = emscripten_set_interval(onTimer, kEveryMs, nullptr); }

void checkGraphicsErrors() {
  InGame inGame;
  gles::checkSinceLastCheck();
}

}  // namespace platform::web
