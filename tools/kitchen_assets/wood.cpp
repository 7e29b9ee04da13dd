/*
 * Paints the light wood and cushion texture and chooses which part of it each face of a box shows.
 * Both sides share the regions in wood.h, so the grain painted there must keep the direction
 * boxUvs expects.
 */
#include "wood.h"

#include <cmath>

namespace wood {

FaceUvs boxUvs(Box b) {
  const Vec3 s = b.size();
  // Image right and up extents of each face, as addBox lays them out.
  const float rightExtent[6] = {s.z, s.z, s.x, s.x, s.x, s.x};
  const float upExtent[6] = {s.y, s.y, s.z, s.z, s.y, s.y};
  FaceUvs f;
  // A tie goes to kAlongU: a 2.2 by 0.1 by 2.2 table top uses it on all six faces.
  for (int i = 0; i < 6; ++i) f.set(i, upExtent[i] > rightExtent[i] ? uv(kAlongV) : uv(kAlongU));
  return f;
}

}  // namespace wood

namespace {

Rgb grain(float along, float across, uint32_t seed) {
  const float t = across * 14 + fbm(along * 1.2f, across * 3, 4, seed) * 5;
  const float ring = t - std::floor(t);
  // Peaks where ring wraps from 1 to 0, so the line has no seam; at ring = 0.1 it has already
  // fallen to 0.26.
  const float late = std::pow(std::abs(ring * 2 - 1), 6.0f);  // darker latewood lines
  const float fibre = valueNoise(along * 3, across * 260, seed + 5);
  const Rgb light = hex(0xe2c18f), dark = hex(0xa8753f);
  return mix(light, dark, 0.55f * late + 0.12f * fibre) * (0.96f + 0.08f * fbm(along * 4, across * 4, 2, seed + 9));
}

}  // namespace

Image paintLightFurnitureTexture() {
  using namespace wood;
  Image img(kSize, kSize);
  // The region is twice as wide as high, so doubling fx keeps the grain's proportions.
  img.paint(kAlongU, [](float fx, float fy, Rgb) { return grain(fx * 2, fy, 81); });
  img.paint(kAlongV, [](float fx, float fy, Rgb) { return grain(fy * 2, fx, 83); });
  img.paint(kCushion, [](float fx, float fy, Rgb) {
    // Red and white gingham with a piped edge.
    const bool a = std::fmod(fx * 8, 1.0f) < 0.5f, b = std::fmod(fy * 8, 1.0f) < 0.5f;
    Rgb c = (a && b) ? hex(0xb3262d) : (a || b) ? hex(0xd9787c) : hex(0xf6efe8);
    const float e = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
    if (e < 0.04f) c = hex(0x8e1e24);
    return c;
  });
  return img;
}
