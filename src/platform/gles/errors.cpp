/*
 * Turns a pending GL error into a fatal message that ends the process; both public checks share
 * one routine.
 */
#include "platform/fatal.h"
#include "platform/gles/gles.h"
#include "platform/gles/internal.h"

namespace platform::gles {
namespace {

const char* errorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    // Null makes fatalGlError fall through to "Unknown error".
    default: return nullptr;
  }
}

}  // namespace

void fatalGlError(GLenum error) {
  if (const char* name = errorName(error)) fatalError("Error: %s", name);
  fatalError("Unknown error");
}

void checkErrors() {
  // GL holds the error until asked, so the faulty call may be any since the last check.
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR) fatalGlError(error);
}

void endFrame() { checkErrors(); }

void checkSinceLastCheck() { checkErrors(); }

}  // namespace platform::gles
