/*
 * Turns a FontFileContents into the byte layout readFontFile parses. writeFontFile checks the
 * glyph corners first, then appends header, glyph records, atlas size and pixels in file order.
 * The put helpers append to the same vector, so the order of the calls is the file format.
 */
#include "formats/font_file.h"

#include <cstring>
#include <limits>

namespace formats {
namespace {

void putInt32(std::vector<uint8_t>& out, int32_t value) {
  // Shifting the unsigned bits out lowest byte first makes the result independent of the host's
  // byte order: 0x01020304 is stored as 04 03 02 01.
  const uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void putInt16(std::vector<uint8_t>& out, int value) {
  const uint16_t bits = static_cast<uint16_t>(static_cast<int16_t>(value));
  out.push_back(static_cast<uint8_t>(bits));
  out.push_back(static_cast<uint8_t>(bits >> 8));
}

void putFloat(std::vector<uint8_t>& out, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  putInt32(out, static_cast<int32_t>(bits));
}

bool fitsInt16(int value) {
  return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

}  // namespace

std::vector<uint8_t> writeFontFile(const FontFileContents& font) {
  // Done before any output, because the cast in putInt16 would wrap silently: 40000 would be
  // stored as -25536.
  for (const FontGlyphRecord& glyph : font.glyphs)
    if (!fitsInt16(glyph.x0) || !fitsInt16(glyph.y0) || !fitsInt16(glyph.x1) || !fitsInt16(glyph.y1)) return {};

  std::vector<uint8_t> out;
  out.reserve(kFontHeaderBytes + font.pixels.size());
  putInt32(out, font.pixelSize);
  putInt32(out, font.baseline);
  putInt32(out, font.descender);
  putInt32(out, font.lineHeight);
  for (const FontGlyphRecord& glyph : font.glyphs) {
    putInt16(out, glyph.x0);
    putInt16(out, glyph.y0);
    putInt16(out, glyph.x1);
    putInt16(out, glyph.y1);
    putFloat(out, glyph.xoff);
    putFloat(out, glyph.yoff);
    putFloat(out, glyph.xadvance);
  }
  putInt32(out, font.atlasWidth);
  putInt32(out, font.atlasHeight);
  out.insert(out.end(), font.pixels.begin(), font.pixels.end());
  return out;
}

}  // namespace formats
