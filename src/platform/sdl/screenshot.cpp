// Screenshots on the desktop: the OpenGL ES device reads the frame, the shared code saves it.
#include "platform/desktop/screenshot_capture.h"
#include "platform/gles/gles.h"
#include "platform/sdl/sdl.h"

namespace platform::sdl {

void installScreenshots() {
  screenshots::Capture capture;
  capture.startRead = gles::startFrameRead;
  capture.finishRead = gles::finishFrameRead;
  screenshots::setCapture(capture);
}

}  // namespace platform::sdl
