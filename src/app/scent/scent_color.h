#pragma once
// One colour ramp for the scent map and the scent cloud (RGB, by scent value v):
//   v < 0          grey (128, 128, 128): cells a removed pizza left below zero
//   0 .. 0.5       dark blue (8, 16, 64) to blue (32, 80, 255): the start noise
//   0.5 .. 1       blue, teal (0, 190, 160) at 0.75, yellow (255, 224, 0) at 1: the ants' trails
//   1 .. 5         yellow, orange (255, 128, 0) at 3, red (220, 0, 0) at 5: pizza cells that ants
//                  wore down and the edges of overlapping blocks
//   5 and more     red (220, 0, 0): pizza cells
#include <cstdint>

struct ScentRgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const ScentRgb&) const = default;
};

ScentRgb scentColor(float value);
