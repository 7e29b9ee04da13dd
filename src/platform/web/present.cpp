// Presenting a frame: the browser shows the canvas when the animation frame returns, at the
// display's rate, so there is nothing to swap and nothing to pace.
#include "platform/common/device.h"
#include "platform/gles/gles.h"
#include "platform/web/web.h"

namespace platform::device {

void present() {
  gles::endFrame();
  web::noteFrameShown();
}

}  // namespace platform::device
