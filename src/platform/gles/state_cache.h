#pragma once
// What the context has in force, kept beside it: a bind, an enable or a value that is already in
// force is not sent again. In the browser every call crosses into the page's WebGL, so each one
// skipped counts. The device changes these states only through here, and tells of a deletion:
// the context drops the deleted object's bindings and may give its name to the next one made.
#include "platform/gles/internal.h"

namespace platform::gles::cache {

// A new context: what was in force is forgotten.
void forget();

void useProgram(GLuint program);
void bindVertexArray(GLuint array);
void bindArrayBuffer(GLuint buffer);
// The texture on `unit`, selecting the unit only when another one is selected.
void bindTexture(int unit, GLuint texture);
// Binds a texture for an upload on the unit selected now, which it returns.
int bindTextureForUpload(GLuint texture);
void setEnabled(GLenum capability, bool on);  // GL_DEPTH_TEST, GL_BLEND or GL_SCISSOR_TEST
void depthFunc(GLenum function);
void clearColor(float red, float green, float blue, float alpha);
void clearDepth(float depth);
void clearStencil(int stencil);

void deletedProgram(GLuint program);
void deletedVertexArray(GLuint array);
void deletedBuffer(GLuint buffer);
void deletedTexture(GLuint texture);

}  // namespace platform::gles::cache
