// Presenting a frame: the browser shows the canvas when the animation frame returns, at the
// display's rate, so there is nothing to swap. The frame's calls end with a fence that the frame
// after next waits for (events.cpp); nothing is asked of the context here: its errors are looked
// for between frames (graphics_errors.cpp).
#include "platform/common/device.h"
#include "platform/gles/gles.h"
#include "platform/web/web.h"

namespace platform::device {

void present() {
  gles::fenceFrame();
  web::noteFrameShown();
}

}  // namespace platform::device
