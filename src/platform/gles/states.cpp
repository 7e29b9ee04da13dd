// Render states, clear, and the device's start-up state.
#include "platform/common/device.h"
#include "platform/gles/gles.h"
#include "platform/gles/internal.h"

namespace platform {
namespace gles {

void initSamplers();

void initDevice() {
  fitSurface();
  glDepthRangef(0.0f, 1.0f);
  // One vertex array for the whole run: the draws re-point its attributes when needed.
  GLuint vertexArray = 0;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // font atlases have rows of any width
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBlendEquation(GL_FUNC_ADD);
  initSamplers();
  checkCreation();
}

}  // namespace gles

namespace device {

void setDepthTest(bool on) {
  if (on) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
}

void setDepthCompare(Compare compare) {
  static constexpr GLenum kFunctions[] = {GL_NEVER,    GL_LESS,     GL_EQUAL, GL_LEQUAL,
                                          GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  glDepthFunc(kFunctions[static_cast<int>(compare)]);
}

void setBlending(bool on) {
  if (on) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
}

// The frame's first call: the surface may have changed size since the last one.
void clear(float red, float green, float blue, float alpha, float depth, int stencil) {
  gles::fitSurface();
  glClearColor(red, green, blue, alpha);
  glClearDepthf(depth);
  glClearStencil(stencil);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  gles::clearBars();
}

}  // namespace device
}  // namespace platform
