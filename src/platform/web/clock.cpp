// The page's high-resolution clock, in microseconds.
#include <emscripten/emscripten.h>

#include "platform/clock.h"

namespace platform {

uint64_t counter() { return static_cast<uint64_t>(emscripten_get_now() * 1000.0); }
uint64_t counterFrequency() { return 1000000; }

}  // namespace platform
