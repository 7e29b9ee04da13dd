// The OpenGL context on Windows. Windows' drivers offer desktop OpenGL core contexts everywhere,
// OpenGL ES contexts not everywhere (WGL_EXT_create_context_es2_profile: many NVIDIA and AMD
// drivers have it, Intel's older ones and Wine do not, and SDL then looks for an EGL DLL that
// Windows does not have). So the game asks for a core 3.3 context and runs its "#version 300 es"
// programs there as written where the driver takes ES programs (GL_ARB_ES3_compatibility:
// current NVIDIA, AMD and Intel drivers, Mesa), otherwise with their version line rewritten to
// "#version 330 core", which reads the same programs (precision qualifiers are accepted and
// ignored there).
#include <epoxy/gl.h>

#include "platform/gles/gles.h"
#include "platform/log.h"
#include "platform/sdl/sdl.h"

namespace platform::sdl {

void requestContext() {
  const int attributes[][2] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
      {SDL_GL_CONTEXT_MINOR_VERSION, 3},
      {SDL_GL_RED_SIZE, 8},
      {SDL_GL_GREEN_SIZE, 8},
      {SDL_GL_BLUE_SIZE, 8},
      {SDL_GL_DEPTH_SIZE, 24},
      {SDL_GL_STENCIL_SIZE, 8},
      {SDL_GL_DOUBLEBUFFER, 1},
  };
  setContextAttributes(attributes, static_cast<int>(sizeof attributes / sizeof attributes[0]));
}

void contextMade() {
  const bool takesEsPrograms = epoxy_has_gl_extension("GL_ARB_ES3_compatibility");
  // TAVRELLE_GL_VERSION_LINE=330: the rewritten programs on any driver (the tests' way to run them).
  const char* force = SDL_getenv("TAVRELLE_GL_VERSION_LINE");
  if (!takesEsPrograms || (force && SDL_strcmp(force, "330") == 0)) {
    gles::setShaderVersionLine("#version 330 core");
    log("Programs as GLSL 3.30 core (%s)", takesEsPrograms ? "TAVRELLE_GL_VERSION_LINE" : "no GL_ARB_ES3_compatibility");
  }
}

}  // namespace platform::sdl
