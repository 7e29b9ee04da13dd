#pragma once
// The 2D painter: rectangles, images and text batched over the 3D frame, in the logical frame's
// pixels (origin top-left, y downwards). Written on graphics.h only, so it runs on every back-end.
#include <cstdint>

#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/logical_frame.h"

namespace platform {

class QuadBatcher;
class ColoredBatcher;

class Painter {
 public:
  // Reads the eight "painter-*.vert/.frag" containers; a missing one ends the program with
  // "Could not open file %s.".
  Painter();
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void begin();  // recomputes the projection; clears nothing
  void end();    // flushes images, text, coloured triangles, coloured rectangles

  void setColor(uint32_t argb) { color_ = argb; }  // 0xAARRGGBB, for shapes and images
  uint32_t color() const { return color_; }
  void setOpacity(float opacity) { opacity_ = opacity; }
  float opacity() const { return opacity_; }
  void setFont(Font* font) { font_ = font; }
  Font* font() const { return font_; }
  void setFontSize(float size) { fontSize_ = size; }  // kept; the glyphs' size is the font file's
  float fontSize() const { return fontSize_; }
  void setFontColor(uint32_t argb) { fontColor_ = argb; }
  uint32_t fontColor() const { return fontColor_; }
  // Nine floats, column by column: (x, y) -> (m0 x + m3 y + m6, m1 x + m4 y + m7).
  void setTransformation(const float m[9]);
  const float* transformation() const { return transformation_; }
  const float* projection() const { return projection_; }  // 4 x 4, column-major

  // Outline as four bars of thickness `strength` centred on the edges.
  void drawRect(float x, float y, float width, float height, float strength = 1.0f);
  void fillRect(float x, float y, float width, float height);
  void fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2);
  void drawImage(Texture* image, float x, float y);
  // One quad per drawable byte in the current font; codes below 32 are skipped.
  void drawString(const char* text, float x, float y);

 private:
  void queueRect(float left, float top, float right, float bottom);
  void transform(float x, float y, float& outX, float& outY) const;
  // The corners bottom-left, top-left, top-right, bottom-right, transformed.
  void transformCorners(float left, float top, float right, float bottom, float x[4], float y[4]) const;

  uint32_t color_ = 0xFFFFFFFF;
  float opacity_ = 1.0f;
  Font* font_ = nullptr;
  float fontSize_ = 14.0f;
  uint32_t fontColor_ = 0xFF000000;
  float transformation_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  float projection_[16] = {};

  QuadBatcher* image_;
  ColoredBatcher* colored_;
  QuadBatcher* text_;
  QuadBatcher* video_;  // built like the others, never drawn with
};

}  // namespace platform
