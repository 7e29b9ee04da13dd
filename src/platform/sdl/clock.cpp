/*
 * Reads SDL's performance counter; a tick difference divided by the frequency gives seconds.
 */
#include "platform/clock.h"
#include "platform/sdl/sdl.h"

namespace platform {

uint64_t counter() { return SDL_GetPerformanceCounter(); }
uint64_t counterFrequency() { return SDL_GetPerformanceFrequency(); }

}  // namespace platform
