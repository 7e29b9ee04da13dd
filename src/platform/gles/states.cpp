// Render states, clear, and the device's start-up state.
#include "platform/common/device.h"
#include "platform/gles/gles.h"
#include "platform/gles/internal.h"
#include "platform/gles/state_cache.h"

namespace platform {
namespace gles {

void initSamplers();
void initConstants();

// The context's own states, as the device keeps them.
void initContextStates() {
  fitSurface();
  glDepthRangef(0.0f, 1.0f);
  initVertexArrays();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // font atlases have rows of any width
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  cache::depthFunc(GL_LESS);
  // Blending always blends so: setBlending only turns it on and off.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBlendEquation(GL_FUNC_ADD);
  initConstants();
}

void initDevice() {
  initContextStates();
  initSamplers();
  checkCreation();
}

// Textures before programs: a program's samplers are set while it is in use, and the uploads
// bind textures on the units the game set.
void restoreDevice() {
  while (glGetError() != GL_NO_ERROR) {
  }  // the loss's own error, and those of calls made while it lasted
  cache::forget();
  forgetSurface();
  forgetFence();
  initContextStates();
  rebuildTextures();
  rebuildBuffers();
  rebuildPrograms();
}

}  // namespace gles

namespace device {
using namespace gles;

void setDepthTest(bool on) { cache::setEnabled(GL_DEPTH_TEST, on); }

void setDepthCompare(Compare compare) {
  static constexpr GLenum kFunctions[] = {GL_NEVER,    GL_LESS,     GL_EQUAL, GL_LEQUAL,
                                          GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  cache::depthFunc(kFunctions[static_cast<int>(compare)]);
}

void setBlending(bool on) { cache::setEnabled(GL_BLEND, on); }

// The frame's first call: the surface may have changed size since the last one.
void clear(float red, float green, float blue, float alpha, float depth, int stencil) {
  fitSurface();
  cache::clearColor(red, green, blue, alpha);
  cache::clearDepth(depth);
  cache::clearStencil(stencil);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  clearBars();
}

}  // namespace device
}  // namespace platform
