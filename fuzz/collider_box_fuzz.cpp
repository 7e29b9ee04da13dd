// libFuzzer target: the collider-box reader walking every group of arbitrary text, with the
// box it widens checked as well.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "scene/obj_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int cursor = 0;
  for (int groups = 0; cursor >= 0; ++groups) {
    const int before = cursor;
    float min[4] = {INFINITY, INFINITY, INFINITY, 1}, max[4] = {-INFINITY, -INFINITY, -INFINITY, 1};
    readColliderBox({data, size}, min, max, cursor);
    if (min[3] != 1 || max[3] != 1) __builtin_trap();       // the fourth components stay
    if (cursor >= 0 && cursor <= before) __builtin_trap();  // every call moves on
    if (cursor > static_cast<int>(size)) __builtin_trap();
    if (groups > static_cast<int>(size) + 1) __builtin_trap();
  }
  return 0;
}
