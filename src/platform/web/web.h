#pragma once
// What the files of the browser back-end share.
#include <emscripten/html5.h>

#include "platform/web/input_mapping.h"

namespace platform::web {

constexpr const char* kCanvas = "#canvas";

// Stops the animation-frame loop for good; the page shows `state` ("ended", "lost").
void stopLoop(const char* state);
// The context was lost: the loop stops before another frame touches it.
void watchContext(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);
bool contextLost();

void installInput();

// An event's timeStamp (milliseconds on performance.now()'s line, which the counter reads too)
// on the counter's line in seconds.
constexpr double eventTime(double timeStamp) { return timeStamp / 1000.0; }

// The game's input callbacks (events.cpp). Whether the game may be called now: not once the
// loop stopped, nor after a call into it that never returned. An InGame is held while it runs.
const InputCallbacks& callbacks();
bool gameCanRun();
struct InGame {
  InGame();
  ~InGame();
};

// Pads (gamepads.cpp): watched from their first connection, sampled at each frame's start.
void installGamepads();
void sampleGamepads();

// Fingers and the page's buttons (touches.cpp); releaseTouches lets go of all they hold.
void installTouches();
void releaseTouches();
// A point (x, y) CSS pixels from the canvas's corner on the logical frame; left alone when the
// canvas has no size.
void pointerOnCanvas(double x, double y, int& frameX, int& frameY);
// A finger came down on the stage: the mouse lock is let go and not asked for by keys until
// the next mouse press (events.cpp).
void fingerDown();

// Graphics errors (graphics_errors.cpp): watched once the loop runs (the start-up's first), or
// checked now (a failure ends the game as any fatal error of game code does). Asked by the loop
// before each frame: true while a check is due, which waits for no frame in flight and then runs
// first, in a task of its own (no frame is drawn till then).
void watchGraphicsErrors();
bool graphicsCheckComing();
void checkGraphicsErrors();

// The page's side: its status line and frame counter.
void tellPage(const char* state);
void noteFrameShown();

}  // namespace platform::web
