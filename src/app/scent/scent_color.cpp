/*
 * Turns a scent value into a colour: below 0 and from 5 up the colours are fixed, and between them
 * the two neighbouring stops of a constant table are blended.
 */
#include "app/scent/scent_color.h"

#include <cmath>

namespace {

struct Stop {
  float value;
  float r, g, b;
};

// Between two stops, linear in the value.
ScentRgb between(const Stop& a, const Stop& b, float value) {
  const float t = (value - a.value) / (b.value - a.value);
  auto channel = [t](float from, float to) { return static_cast<uint8_t>(std::lround(from + (to - from) * t)); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

constexpr Stop kRamp[] = {
    {0.0f, 8, 16, 64},     {0.5f, 32, 80, 255}, {0.75f, 0, 190, 160}, {1.0f, 255, 224, 0},
    {3.0f, 255, 128, 0},   {5.0f, 220, 0, 0},
};

}  // namespace

ScentRgb scentColor(float value) {
  if (value < 0.0f) return {128, 128, 128};
  // The negated test also catches NaN, and keeps the search below from running past the last stop.
  if (!(value < 5.0f)) return {220, 0, 0};
  int stop = 1;
  while (value > kRamp[stop].value) ++stop;
  return between(kRamp[stop - 1], kRamp[stop], value);
}
