#pragma once
#include <cstdint>

struct Game;

// A fingerprint of everything the simulation changes: ants, scent field, pizzas, camera and
// doors. Two runs with the same seed and the same input must give the same value.
uint64_t worldHash(const Game& game);
