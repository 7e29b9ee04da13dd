#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The published 32-bit Mersenne Twister, MT19937, with its standard initialisation.
class Random {
 public:
  void seed(uint32_t value) { engine_.seed(value); }
  uint32_t get() { return static_cast<uint32_t>(engine_()); }  // one raw draw
  int range(int min, int max) {                                // (raw mod (max - min + 1)) + min
    return static_cast<int>(get() % static_cast<uint32_t>(max - min + 1)) + min;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
