// Presenting a frame: the browser shows the canvas when the animation frame returns, at the
// display's rate, so there is nothing to swap and nothing to pace. Nothing is asked of the
// context either: its errors are looked for between frames (graphics_errors.cpp).
#include "platform/common/device.h"
#include "platform/web/web.h"

namespace platform::device {

void present() { web::noteFrameShown(); }

}  // namespace platform::device
