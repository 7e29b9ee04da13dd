/*
 * Keeps a picture as rows of floating-point colours that painters change in place, and rounds them
 * to bytes only when save writes the PNG. Fills go through paint, while discs go through ring and
 * then blend, so those shapes are clipped to the image in paint and blend. Colours may pass 1
 * while layers are multiplied, because they are clamped on saving. The noise functions all rest on
 * hash01, which keeps no state, so the same coordinates and seed give the same texture on each
 * run.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

Rgb hex(uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f};
}

Image::Image(int w, int h, Rgb c) : width(w), height(h), pixels(static_cast<size_t>(w) * h, c) {}

Rgb Image::get(int x, int y) const {
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  return pixels[static_cast<size_t>(y) * width + x];
}

void Image::fill(PixRect r, Rgb c) {
  paint(r, [c](float, float, Rgb) { return c; });
}

void Image::paint(PixRect r, const std::function<Rgb(float, float, Rgb)>& f) {
  for (int y = std::max(r.y0, 0); y < std::min(r.y1, height); ++y) {
    for (int x = std::max(r.x0, 0); x < std::min(r.x1, width); ++x) {
      // Samples at pixel centres: a region 4 wide gives 0.125, 0.375, 0.625 and 0.875. They are
      // measured from the unclipped r, so a region hanging over the edge is cut off, not squeezed.
      at(x, y) = f((x - r.x0 + 0.5f) / r.w(), (y - r.y0 + 0.5f) / r.h(), at(x, y));
    }
  }
}

void Image::blend(int x, int y, Rgb c, float alpha) {
  if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0) return;
  at(x, y) = mix(at(x, y), c, std::min(alpha, 1.0f));
}

// An inner radius of -1 keeps the ring's inner coverage at 1 even at the centre, so no hole
// appears.
void Image::disc(float cx, float cy, float radius, Rgb c, float alpha) { ring(cx, cy, -1, radius, c, alpha); }

void Image::ring(float cx, float cy, float r0, float r1, Rgb c, float alpha) {
  const int x0 = static_cast<int>(std::floor(cx - r1 - 1)), x1 = static_cast<int>(std::ceil(cx + r1 + 1));
  const int y0 = static_cast<int>(std::floor(cy - r1 - 1)), y1 = static_cast<int>(std::ceil(cy + r1 + 1));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // Each rim fades over one pixel: with r1 = 10, coverage is 1 at distance 9.5, 0.5 at 10 and
      // 0 at 10.5.
      const float cover = std::clamp(r1 - d + 0.5f, 0.0f, 1.0f) * std::clamp(d - r0 + 0.5f, 0.0f, 1.0f);
      blend(x, y, c, cover * alpha);
    }
  }
}

void Image::bevel(PixRect r, int w, float light, float dark) {
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      const int dl = x - r.x0, dt = y - r.y0, dr = r.x1 - 1 - x, db = r.y1 - 1 - y;
      float s = 1;
      // The nearest edge decides the shade, and ties go to light, so the top-right and bottom-left
      // corners are split along their diagonals.
      if (std::min(dl, dt) < w && std::min(dl, dt) <= std::min(dr, db)) s = light;
      else if (std::min(dr, db) < w) s = dark;
      if (s != 1 && x >= 0 && y >= 0 && x < width && y < height) at(x, y) = at(x, y) * s;
    }
  }
}

void Image::save(const std::string& path) const {
  std::vector<uint8_t> bytes(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Rgb& p = pixels[i];
    bytes[i * 4 + 0] = static_cast<uint8_t>(std::lround(std::clamp(p.r, 0.0f, 1.0f) * 255));
    bytes[i * 4 + 1] = static_cast<uint8_t>(std::lround(std::clamp(p.g, 0.0f, 1.0f) * 255));
    bytes[i * 4 + 2] = static_cast<uint8_t>(std::lround(std::clamp(p.b, 0.0f, 1.0f) * 255));
    bytes[i * 4 + 3] = 255;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4)) {
    std::fprintf(stderr, "kitchen_assets: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

UvRect Image::uv(PixRect r, float inset) const {
  // Image y grows downwards and v upwards, so the bottom row gives the smaller v. For {0, 0, 256,
  // 128} in a 512 x 512 image with inset 3, v runs from 387/512 to 509/512.
  return {(r.x0 + inset) / width, 1 - (r.y1 - inset) / height, (r.x1 - inset) / width, 1 - (r.y0 + inset) / height};
}

float hash01(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // 24 bits fit a float exactly, so the result stays below 1.
  return (h & 0xFFFFFF) / 16777216.0f;
}

float valueNoise(float x, float y, uint32_t seed) {
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float fx = x - xi, fy = y - yi;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const float a = hash01(xi, yi, seed), b = hash01(xi + 1, yi, seed);
  const float c = hash01(xi, yi + 1, seed), d = hash01(xi + 1, yi + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Dividing by the summed weights (0.875 for 3 octaves) keeps the sum in the range of a single
// noise. At least one octave is needed, or this divides zero by zero.
float fbm(float x, float y, int octaves, uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += valueNoise(x, y, seed + i * 17) * amp;
    norm += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

float tiledNoise(float x, float y, int period, uint32_t seed) {
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float fx = x - xi, fy = y - yi;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  // The second modulo brings negative cells into range: with period 4, cell -1 becomes 3 and cell
  // 4 becomes 0.
  auto h = [&](int i, int j) { return hash01(((i % period) + period) % period, ((j % period) + period) % period, seed); };
  const float a = h(xi, yi), b = h(xi + 1, yi), c = h(xi, yi + 1), d = h(xi + 1, yi + 1);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float tiledFbm(float x, float y, int period, int octaves, uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += tiledNoise(x, y, period, seed + i * 17) * amp;
    norm += amp;
    // The scale must double exactly, in step with period, so that every octave repeats over the
    // same distance and the tile edges meet.
    x *= 2;
    y *= 2;
    period *= 2;
    amp *= 0.5f;
  }
  return sum / norm;
}

// The value indexes the table directly, so it must be 0 to 9. Unlit segments leave the old pixels
// showing.
void segmentDigit(Image& img, int x, int y, int value, Rgb c) {
  static const int segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const int s = segments[value];
  if (s & 1) img.fill({x, y, x + 10, y + 2}, c);
  if (s & 2) img.fill({x + 8, y, x + 10, y + 9}, c);
  if (s & 4) img.fill({x + 8, y + 9, x + 10, y + 18}, c);
  if (s & 8) img.fill({x, y + 16, x + 10, y + 18}, c);
  if (s & 16) img.fill({x, y + 9, x + 2, y + 18}, c);
  if (s & 32) img.fill({x, y, x + 2, y + 9}, c);
  if (s & 64) img.fill({x, y + 8, x + 10, y + 10}, c);
}

