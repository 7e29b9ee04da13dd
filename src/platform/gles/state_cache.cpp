/*
 * Keeps one shadow copy of the context's state and filters the device's GL calls through it. Each
 * setter compares its argument with gState, returns when they match, and otherwise records the
 * value and sends the call. The deletion functions send nothing: they correct the record after an
 * object is gone, so that a reused name is bound again.
 */
#include "platform/gles/state_cache.h"

namespace platform::gles::cache {
namespace {

constexpr GLuint kUnknown = ~0u;  // no object has this name: the next bind is sent

// A new context's state.
struct State {
  GLuint program = 0;
  GLuint vertexArray = 0;
  GLuint arrayBuffer = 0;
  int unit = 0;
  GLuint textures[kMaxUnits] = {};
  bool depthTest = false, blend = false, scissorTest = false;
  // Must equal the context's initial value: after forget, initContextStates asks for GL_LESS and
  // nothing is sent.
  GLenum depthFunc = GL_LESS;
  float clearColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float clearDepth = 1.0f;
  int clearStencil = 0;
};

State gState;

// Returns a reference, so setEnabled both compares and records through it; anything but depth test
// and blend lands on the scissor flag.
bool& enabled(GLenum capability) {
  switch (capability) {
    case GL_DEPTH_TEST: return gState.depthTest;
    case GL_BLEND: return gState.blend;
    default: return gState.scissorTest;
  }
}

}  // namespace

// Touches only the record, so it is right only when the context really is new.
void forget() { gState = State{}; }

void useProgram(GLuint program) {
  if (gState.program == program) return;
  gState.program = program;
  glUseProgram(program);
}

void bindVertexArray(GLuint array) {
  if (gState.vertexArray == array) return;
  gState.vertexArray = array;
  glBindVertexArray(array);
}

void bindArrayBuffer(GLuint buffer) {
  if (gState.arrayBuffer == buffer) return;
  gState.arrayBuffer = buffer;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void bindTexture(int unit, GLuint texture) {
  // Returning here leaves the selected unit as it was, which need not be `unit`; uploads therefore
  // go through bindTextureForUpload.
  if (gState.textures[unit] == texture) return;
  if (gState.unit != unit) {
    gState.unit = unit;
    glActiveTexture(GL_TEXTURE0 + unit);
  }
  gState.textures[unit] = texture;
  glBindTexture(GL_TEXTURE_2D, texture);
}

int bindTextureForUpload(GLuint texture) {
  bindTexture(gState.unit, texture);
  return gState.unit;
}

void setEnabled(GLenum capability, bool on) {
  bool& now = enabled(capability);
  if (now == on) return;
  now = on;
  if (on) glEnable(capability);
  else glDisable(capability);
}

void depthFunc(GLenum function) {
  if (gState.depthFunc == function) return;
  gState.depthFunc = function;
  glDepthFunc(function);
}

void clearColor(float red, float green, float blue, float alpha) {
  float* now = gState.clearColor;
  // After clearBars has set opaque black, a frame clearing to another colour differs here and
  // sends its own again.
  if (now[0] == red && now[1] == green && now[2] == blue && now[3] == alpha) return;
  now[0] = red, now[1] = green, now[2] = blue, now[3] = alpha;
  glClearColor(red, green, blue, alpha);
}

void clearDepth(float depth) {
  if (gState.clearDepth == depth) return;
  gState.clearDepth = depth;
  glClearDepthf(depth);
}

void clearStencil(int stencil) {
  if (gState.clearStencil == stencil) return;
  gState.clearStencil = stencil;
  glClearStencil(stencil);
}

// A program deleted while in use stays in use until the next one: its name, given again, is not it.
void deletedProgram(GLuint program) {
  if (gState.program == program) gState.program = kUnknown;
}

void deletedVertexArray(GLuint array) {
  if (gState.vertexArray == array) gState.vertexArray = 0;
}

void deletedBuffer(GLuint buffer) {
  if (gState.arrayBuffer == buffer) gState.arrayBuffer = 0;
}

void deletedTexture(GLuint texture) {
  // One texture may be bound on several units, so the whole array is searched.
  for (GLuint& bound : gState.textures)
    if (bound == texture) bound = 0;
}

}  // namespace platform::gles::cache
