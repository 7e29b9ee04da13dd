// The OpenGL ES 3.0 context of the Linux desktop: Mesa and the desktop drivers give one through
// EGL or GLX's ES profile, and the game's "#version 300 es" programs run there as written.
#include "platform/sdl/sdl.h"

namespace platform::sdl {

void requestContext() {
  const int attributes[][2] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, 8},
      {SDL_GL_GREEN_SIZE, 8},
      {SDL_GL_BLUE_SIZE, 8},
      {SDL_GL_DEPTH_SIZE, 24},
      {SDL_GL_STENCIL_SIZE, 8},
      {SDL_GL_DOUBLEBUFFER, 1},
  };
  setContextAttributes(attributes, static_cast<int>(sizeof attributes / sizeof attributes[0]));
}

void contextMade() {}

}  // namespace platform::sdl
