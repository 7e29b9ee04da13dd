// What the Linux process sets up before the video system starts.
#include <malloc.h>

#include <cstdlib>

#include "platform/sdl/sdl.h"

namespace platform::sdl {

// glibc's heap trimming makes Mesa's software renderer stall at random: the heap keeps a large
// top and is trimmed only far above it. Set before the video system and the renderer allocate.
// No X server (nor Wayland): SDL draws into memory, exactly as on screen.
void prepareProcess() {
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_TOP_PAD, 64 * 1024 * 1024);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

}  // namespace platform::sdl
