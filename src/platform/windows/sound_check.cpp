// Whether Windows has any sound output at all: without one, SDL's dummy driver at once.
#include <windows.h>
#include <mmsystem.h>

#include <cstdlib>

#include "platform/sdl/sdl.h"

namespace platform::sdl {

bool noSoundAnywhere() {
  if (std::getenv("SDL_AUDIODRIVER")) return false;
  return waveOutGetNumDevs() == 0;
}

}  // namespace platform::sdl
