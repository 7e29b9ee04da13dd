#pragma once
// What a back-end that can take screenshots gives the shared screenshot code: a read of the
// frame about to be presented, started before the present and collected one frame later.
#include "platform/image.h"

namespace platform::screenshots {

struct Capture {
  bool (*startRead)() = nullptr;                // the frame about to be presented
  bool (*finishRead)(Image& image) = nullptr;   // its pixels, top row first, opaque
};

// Called once by a back-end that can save screenshots; without it requestScreenshot is false.
void setCapture(const Capture& capture);
// The application name, which names the screenshots' folder and files; given by the back-end's
// setApplicationName.
void setGameName(const char* name);

// Called by present() before the back-end presents: collects a started read, starts a
// requested one.
void beforePresent();

}  // namespace platform::screenshots
