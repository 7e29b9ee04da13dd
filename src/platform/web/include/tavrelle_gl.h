#pragma once
// The OpenGL ES 3.0 functions of the browser build: WebGL2 through Emscripten.
#include <GLES3/gl3.h>

namespace platform::gles {
// A glGetError here is a round trip to the browser's GPU process that waits for all the work sent
// before it (a texture's upload, say): the start-up's creations are checked together when the
// loop starts, a later one's at the frame's end, so the uploads run beside the game's own work.
inline constexpr bool kCheckEachCreation = false;
// The page may lose its context (a phone switching apps, a GPU process that crashed) and get a new
// one: the device keeps what it needs to make every object again (a texture's pixels).
inline constexpr bool kRebuildsLostContext = true;
}  // namespace platform::gles
