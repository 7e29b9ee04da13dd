#pragma once
// The OpenGL ES 3.0 functions of the desktop build, loaded by libepoxy.
#include <epoxy/gl.h>

namespace platform::gles {
inline constexpr bool kCheckEachCreation = true;  // an error ends the game where it happened
inline constexpr bool kRebuildsLostContext = false;  // a desktop context is not lost
}  // namespace platform::gles
