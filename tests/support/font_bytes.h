#pragma once
// A small well-formed font for tests to change and write with formats::writeFontFile: no
// glyphs, baseline 20, a 4 x 2 atlas of mid grey.
#include <cstdint>
#include <vector>

#include "formats/font_file.h"

inline formats::FontFileContents smallFont() {
  formats::FontFileContents font;
  font.baseline = 20;
  font.atlasWidth = 4;
  font.atlasHeight = 2;
  font.pixels = std::vector<uint8_t>(8, 0x7F);
  return font;
}
