#pragma once
// A real PNG of any size, for tests of what the game refuses to decode.
#include <cstdint>
#include <vector>

// One grey channel, all black: a few hundred kilobytes for 8192 x 8192.
std::vector<uint8_t> blackPng(int width, int height);
