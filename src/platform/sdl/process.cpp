// What the Linux process sets up before the video system starts.
#include <malloc.h>

#include "platform/sdl/sdl.h"

namespace platform::sdl {

// glibc's heap trimming makes Mesa's software renderer stall at random: the heap keeps a large
// top and is trimmed only far above it. Set before the video system and the renderer allocate.
void prepareProcess() {
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_TOP_PAD, 64 * 1024 * 1024);
}

}  // namespace platform::sdl
