#pragma once
#include <cstdint>

namespace platform {

uint64_t counter();           // the high-resolution counter
uint64_t counterFrequency();  // its ticks per second

}  // namespace platform
