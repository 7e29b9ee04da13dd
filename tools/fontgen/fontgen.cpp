// Rasterises a TrueType face at one pixel size into the game's bitmap font file: the glyph
// table for the codes 32..255 (Latin-1) and one anti-aliased grey atlas.
// Usage: fontgen <font.ttf> <pixel size> <output.font>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "formats/font_file.h"

namespace {

constexpr int kFirstCode = formats::kFontFirstCode, kGlyphCount = formats::kFontGlyphCount;
constexpr int kPadding = 1;  // blank pixels around each glyph so linear filtering stays inside it

// The bitmap is copied in because FreeType reuses one glyph slot for every load. An entry keeps
// these defaults when the typeface lacks the code: pack() skips it and the table gets -1 as its x.
struct Glyph {
  bool present = false;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  float xoff = 0, yoff = 0, xadvance = 0;
  int x = 0, y = 0;  // place in the atlas
};

int fail(const char* what) {
  std::fprintf(stderr, "fontgen: %s\n", what);
  return 1;
}

// Shelf packing, tallest first, into a square-ish power-of-two width; returns the used height.
int pack(std::vector<Glyph>& glyphs, int width) {
  // Sorting pointers leaves the glyphs themselves in code order, which main needs to write table
  // entry i. The vector must not grow while they are held.
  std::vector<Glyph*> order;
  for (Glyph& glyph : glyphs)
    if (glyph.present) order.push_back(&glyph);
  std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
  int x = kPadding, y = kPadding, shelf = 0;
  for (Glyph* glyph : order) {
    // The glyph needs its width plus the padding on its right. In a 64-wide atlas, glyphs 20 wide
    // land at x = 1, 22 and 43 (43 + 20 + 1 = 64 still fits); a fourth opens a new shelf.
    if (x + glyph->width + kPadding > width) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    glyph->x = x;
    glyph->y = y;
    x += glyph->width + kPadding;
    shelf = std::max(shelf, glyph->height);
  }
  return y + shelf + kPadding;
}

// The smallest power of two not below the value: 65 gives 128, 64 stays 64, and 1 or less gives 1.
int nextPowerOfTwo(int value) {
  int p = 1;
  while (p < value) p *= 2;
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return fail("usage: fontgen <font.ttf> <pixel size> <output.font>");
  const int pixelSize = std::atoi(argv[2]);
  if (pixelSize <= 0) return fail("bad pixel size");

  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library)) return fail("cannot start FreeType");
  if (FT_New_Face(library, argv[1], 0, &face)) return fail("cannot read the typeface");
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize))) return fail("cannot set the size");

  std::vector<Glyph> glyphs(kGlyphCount);
  for (int i = 0; i < kGlyphCount; ++i) {
    const FT_ULong code = static_cast<FT_ULong>(kFirstCode + i);  // Latin-1 is Unicode's first 256
    // Index 0 is the typeface's missing-glyph picture; skipping it keeps the entry absent.
    if (FT_Get_Char_Index(face, code) == 0) continue;
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph& glyph = glyphs[i];
    glyph.present = true;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.pixels.resize(static_cast<size_t>(glyph.width) * glyph.height);
    // The pitch, the bytes from one row to the next, can differ from the width, so rows are copied
    // singly into a tightly packed buffer.
    for (int row = 0; row < glyph.height; ++row)
      std::memcpy(glyph.pixels.data() + static_cast<size_t>(row) * glyph.width,
                  bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, glyph.width);
    glyph.xoff = static_cast<float>(slot->bitmap_left);
    glyph.yoff = static_cast<float>(-slot->bitmap_top);  // from the baseline, y down
    // Advances come in 64ths of a pixel: 640 becomes 10.
    glyph.xadvance = static_cast<float>(slot->advance.x) / 64.0f;
  }

  int width = 64, height = 0;
  for (;;) {
    // Each try places every glyph afresh, so the positions that count are those of the last. A
    // height of 150 at width 128 doubles the width to 256; if the glyphs then need 80 rows, the
    // atlas becomes 256 x 128. Rounding up cannot take the height past the width, itself a power
    // of two.
    height = pack(glyphs, width);
    if (height <= width) break;
    width *= 2;
  }
  height = nextPowerOfTwo(height);
  formats::FontFileContents font;
  font.atlasWidth = width;
  font.atlasHeight = height;
  font.pixels.assign(static_cast<size_t>(width) * height, 0);
  for (const Glyph& glyph : glyphs)
    for (int row = 0; row < glyph.height; ++row)
      std::memcpy(font.pixels.data() + static_cast<size_t>(glyph.y + row) * width + glyph.x,
                  glyph.pixels.data() + static_cast<size_t>(row) * glyph.width, glyph.width);

  // The typeface's own metrics go into the header fields the reader skips.
  const FT_Size_Metrics& metrics = face->size->metrics;
  font.pixelSize = pixelSize;
  font.baseline = static_cast<int32_t>(metrics.ascender / 64);
  font.descender = static_cast<int32_t>(metrics.descender / 64);
  font.lineHeight = static_cast<int32_t>(metrics.height / 64);
  for (int i = 0; i < kGlyphCount; ++i) {
    const Glyph& glyph = glyphs[i];
    // Right and bottom edges are exclusive. A blank glyph such as the space has an empty rectangle
    // but a real x, so it still counts as present and keeps its advance.
    font.glyphs[i] = {glyph.present ? glyph.x : -1, glyph.y, glyph.x + glyph.width, glyph.y + glyph.height,
                      glyph.xoff, glyph.yoff, glyph.xadvance};
  }
  const std::vector<uint8_t> out = formats::writeFontFile(font);
  if (out.empty()) return fail("the atlas is too large for the glyph table");

  std::FILE* file = std::fopen(argv[3], "wb");
  if (!file) return fail("cannot write the output");
  const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  // Closing comes first in the test so that it happens even after a short write; it can also
  // report an error in flushing buffered data.
  if (std::fclose(file) != 0 || !written) return fail("cannot write the output");
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
