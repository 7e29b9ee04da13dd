#pragma once
// Seeded random play: movement, mouse look, pizzas, doors, R and T, as an input script, so a
// run that goes wrong can be saved and replayed.
#include <cstdint>

#include "platform/headless/replay.h"

platform::headless::InputScript randomInputScript(uint32_t seed, double seconds);
