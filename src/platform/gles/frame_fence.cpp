// Fences after the frames' calls, for a back-end whose present does not wait for the drawing
// (the browser's). A ring of two, the last frame's and the one's before it: a frame may begin
// while the last one is still drawn, so the GPU always has the next frame's calls when it ends
// one (in WebGL a fence's status changes only between tasks, and a gate on the last frame alone
// left it idle for every other animation frame); never while the one before is, so the picture
// is never more than one frame behind the game. Asked without waiting (clientWaitSync with no
// timeout).
#include "platform/gles/gles.h"
#include "platform/gles/internal.h"

namespace platform::gles {
namespace {

GLsync gLast = nullptr;    // the last frame's fence
GLsync gBefore = nullptr;  // the fence of the frame before it

// Passed, or failed (a lost context): either way nothing more to wait for.
bool passed(GLsync& fence) {
  if (!fence) return true;
  if (glClientWaitSync(fence, 0, 0) == GL_TIMEOUT_EXPIRED) return false;
  glDeleteSync(fence);
  fence = nullptr;
  return true;
}

}  // namespace

// The lost context's fences went with it.
void forgetFence() { gLast = gBefore = nullptr; }

void fenceFrame() {
  if (gBefore) glDeleteSync(gBefore);  // the frame began only once it had passed
  gBefore = gLast;
  gLast = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

// One question a frame: the fence before the last is asked only until it passed.
bool frameMayBegin() { return passed(gBefore); }

// The GPU ends fences in the order they were made.
bool allFramesDrawn() { return passed(gBefore) && passed(gLast); }

}  // namespace platform::gles
