// A fence after each frame's calls, for a back-end whose present does not wait for the drawing
// (the browser's): it begins a frame only once the one before is drawn, so the game never runs
// frames ahead of its picture, and it asks without waiting (clientWaitSync with no timeout).
#include "platform/gles/gles.h"
#include "platform/gles/internal.h"

namespace platform::gles {
namespace {
GLsync gFence = nullptr;
}  // namespace

void fenceFrame() {
  if (gFence) glDeleteSync(gFence);
  gFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool lastFrameDrawn() {
  if (!gFence) return true;
  if (glClientWaitSync(gFence, 0, 0) == GL_TIMEOUT_EXPIRED) return false;
  glDeleteSync(gFence);  // passed, or failed (a lost context): either way nothing more to wait for
  gFence = nullptr;
  return true;
}

}  // namespace platform::gles
