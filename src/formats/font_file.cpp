#include "formats/font_file.h"

#include <cstring>

namespace formats {
namespace {

int32_t readInt32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

int16_t readInt16(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}

float readFloat(const uint8_t* p) {
  const uint32_t bits = static_cast<uint32_t>(readInt32(p));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

bool readFontFile(std::span<const uint8_t> bytes, FontFile& out) {
  if (bytes.size() < kFontHeaderBytes) return false;
  const uint8_t* p = bytes.data();
  out.baseline = readInt32(p + 4);
  p += 16;
  for (FontGlyphRecord& glyph : out.glyphs) {
    glyph.x0 = readInt16(p);
    glyph.y0 = readInt16(p + 2);
    glyph.x1 = readInt16(p + 4);
    glyph.y1 = readInt16(p + 6);
    glyph.xoff = readFloat(p + 8);
    glyph.yoff = readFloat(p + 12);
    glyph.xadvance = readFloat(p + 16);
    p += kFontGlyphRecordBytes;
  }
  out.atlasWidth = readInt32(p);
  out.atlasHeight = readInt32(p + 4);
  if (out.atlasWidth <= 0 || out.atlasHeight <= 0) return false;

  // Sizes in 64 bits: a level is at most 2^31 x 2^31 bytes, and each is checked against what
  // is left before it is skipped, so an absurd header fails here instead of allocating.
  size_t pos = kFontHeaderBytes;
  int64_t w = out.atlasWidth, h = out.atlasHeight;
  while (w > kFontMaxTextureSide || h > kFontMaxTextureSide) {
    const uint64_t skip = static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
    if (skip > bytes.size() - pos) return false;
    pos += skip;
    w /= 2;
    h /= 2;
  }
  if (w == 0 || h == 0) return false;  // a long thin atlas halved down to nothing
  const size_t levelBytes = static_cast<size_t>(w * h);
  if (levelBytes > bytes.size() - pos) return false;
  out.levelWidth = static_cast<int32_t>(w);
  out.levelHeight = static_cast<int32_t>(h);
  out.levelPixels = bytes.subspan(pos, levelBytes);
  return true;
}

}  // namespace formats
