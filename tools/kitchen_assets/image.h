// RGBA images painted in floating point and written as PNG.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mesh.h"

struct Rgb {
  float r = 0, g = 0, b = 0;
};
inline Rgb operator*(Rgb c, float s) { return {c.r * s, c.g * s, c.b * s}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }
Rgb hex(uint32_t rgb);

// Pixel rectangle, x1 and y1 exclusive, y growing downwards as in the image.
struct PixRect {
  int x0, y0, x1, y1;
  int w() const { return x1 - x0; }
  int h() const { return y1 - y0; }
};

struct Image {
  int width, height;
  std::vector<Rgb> pixels;
  Image(int w, int h, Rgb fill = {});
  Rgb& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Rgb get(int x, int y) const;  // clamped to the edges
  void fill(PixRect r, Rgb c);
  // Paints every pixel of r with f(local x, local y), both in [0, 1).
  void paint(PixRect r, const std::function<Rgb(float, float, Rgb)>& f);
  void blend(int x, int y, Rgb c, float alpha);
  // Anti-aliased filled disc and ring in pixel coordinates.
  void disc(float cx, float cy, float radius, Rgb c, float alpha = 1);
  void ring(float cx, float cy, float r0, float r1, Rgb c, float alpha = 1);
  // Darker/lighter edges, as on a panel: `width` pixels inside r.
  void bevel(PixRect r, int width, float light, float dark);
  void save(const std::string& path) const;
  // The uv rectangle of r, pulled in by `inset` pixels so filtering stays inside the painted area.
  UvRect uv(PixRect r, float inset = 3) const;
};

// A seven-segment display digit (0..9) with its top-left corner at x, y: 10 x 18 pixels.
void segmentDigit(Image& img, int x, int y, int value, Rgb c);

// Deterministic value noise and its fractal sum, in [0, 1].
float valueNoise(float x, float y, uint32_t seed);
float fbm(float x, float y, int octaves, uint32_t seed);
// Per-integer hash in [0, 1).
float hash01(int x, int y, uint32_t seed);
// Value noise whose lattice repeats every `period` cells, for textures the room tiles.
float tiledNoise(float x, float y, int period, uint32_t seed);
float tiledFbm(float x, float y, int period, int octaves, uint32_t seed);
