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

// The page's side: its status line and frame counter.
void tellPage(const char* state);
void noteFrameShown();

}  // namespace platform::web
