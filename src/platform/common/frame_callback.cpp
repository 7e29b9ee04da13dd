/*
 * Holds one callback and its user pointer; setting another replaces both, and a null one makes
 * run() do nothing.
 */
#include "platform/common/frame_callback.h"

#include "platform/window.h"

namespace platform {
namespace {
void* gUser = nullptr;
void (*gFrame)(void*) = nullptr;
}  // namespace

void setFrameCallback(void* user, void (*frame)(void* user)) {
  gUser = user;
  gFrame = frame;
}

namespace frame_callback {
void run() {
  if (gFrame) gFrame(gUser);
}
}  // namespace frame_callback

}  // namespace platform
