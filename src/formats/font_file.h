#pragma once
// Reader of the bitmap font file: one typeface at one pixel size.
//   int32 (ignored), int32 baseline, int32 (ignored), int32 (ignored)
//   224 glyph records for the codes 32..255: int16 x0, y0, x1, y1; float32 xoff, yoff, xadvance
//   int32 atlas width W, int32 atlas height H
//   W x H grey bytes; while a level is wider or taller than 4096, the next level at half size
//   follows it.
// Everything little-endian.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace formats {

constexpr int kFontFirstCode = 32;
constexpr int kFontGlyphCount = 224;            // codes 32..255
constexpr size_t kFontGlyphRecordBytes = 20;
constexpr size_t kFontHeaderBytes = 16 + kFontGlyphCount * kFontGlyphRecordBytes + 8;  // 4504
constexpr int kFontMaxTextureSide = 4096;

struct FontGlyphRecord {
  int x0 = -1, y0 = 0, x1 = 0, y1 = 0;  // atlas pixels, right and bottom exclusive; x0 < 0: no glyph
  float xoff = 0, yoff = 0;             // from the pen to the left edge, from the baseline to the top
  float xadvance = 0;
};

struct FontFile {
  int32_t baseline = 0;
  FontGlyphRecord glyphs[kFontGlyphCount];
  int32_t atlasWidth = 0, atlasHeight = 0;  // level 0, as stored
  int32_t levelWidth = 0, levelHeight = 0;  // the first level that fits in 4096 x 4096
  std::span<const uint8_t> levelPixels;     // that level's pixels, inside the caller's bytes
};

// False when the bytes end before the header or before the chosen level's pixels, or when a
// size is not positive; nothing is read outside `bytes` and nothing is allocated.
bool readFontFile(std::span<const uint8_t> bytes, FontFile& out);

// What the writer stores. The reader skips the header's fields 1, 3 and 4; the generator keeps
// the typeface's own metrics there.
struct FontFileContents {
  int32_t pixelSize = 0;  // field 1
  int32_t baseline = 0;
  int32_t descender = 0;   // field 3
  int32_t lineHeight = 0;  // field 4
  FontGlyphRecord glyphs[kFontGlyphCount];
  int32_t atlasWidth = 0, atlasHeight = 0;
  std::vector<uint8_t> pixels;  // level 0, then each smaller level the reader may need
};

// The file's bytes; empty when a glyph corner does not fit its int16. Sizes and pixels are
// stored as given, unchecked, so that broken files can be written on purpose.
std::vector<uint8_t> writeFontFile(const FontFileContents& font);

}  // namespace formats
