#pragma once
// Builds font files byte by byte, as the generator writes them.
#include <cstdint>
#include <cstring>
#include <vector>

#include "formats/font_file.h"

struct FontBytes {
  int32_t baseline = 20;
  formats::FontGlyphRecord glyphs[formats::kFontGlyphCount];
  int32_t width = 4, height = 2;
  std::vector<uint8_t> pixels = std::vector<uint8_t>(8, 0x7F);  // every level, one after another

  std::vector<uint8_t> bytes() const {
    std::vector<uint8_t> out;
    putInt32(out, 0);
    putInt32(out, baseline);
    putInt32(out, 0);
    putInt32(out, 0);
    for (const formats::FontGlyphRecord& glyph : glyphs) {
      putInt16(out, glyph.x0);
      putInt16(out, glyph.y0);
      putInt16(out, glyph.x1);
      putInt16(out, glyph.y1);
      putFloat(out, glyph.xoff);
      putFloat(out, glyph.yoff);
      putFloat(out, glyph.xadvance);
    }
    putInt32(out, width);
    putInt32(out, height);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
  }

  static void putInt32(std::vector<uint8_t>& out, int32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  }
  static void putInt16(std::vector<uint8_t>& out, int value) {
    const uint16_t bits = static_cast<uint16_t>(value);
    out.push_back(static_cast<uint8_t>(bits));
    out.push_back(static_cast<uint8_t>(bits >> 8));
  }
  static void putFloat(std::vector<uint8_t>& out, float value) {
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    putInt32(out, bits);
  }
};
