/*
 * Tests the font file format in memory: each case fills a FontFileContents, has writeFontFile turn
 * it into bytes, and usually hands those bytes to readFontFile to compare or to see them refused.
 * A file is a fixed-size block holding header and glyph records, then the atlas at one byte a
 * pixel, full size first and each halved level after it. The reader reports the full atlas size
 * but hands out the first level with both sides at most 4096.
 */
#include "formats/font_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

#include "support/font_bytes.h"

TEST(FontFile, ReadsHeaderGlyphsAndAtlas) {
  formats::FontFileContents font = smallFont();
  font.baseline = 22;
  // Records are indexed by character code less 32, so 'A' (65) is record 33. The floats are exact
  // in binary, which lets the checks below compare with plain equality.
  font.glyphs['A' - 32] = {3, 4, 13, 21, 0.5f, -17.0f, 16.25f};
  font.glyphs[0] = {-1, 0, 0, 0, 0, 0, 7.0f};
  font.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<uint8_t> bytes = formats::writeFontFile(font);
  ASSERT_EQ(bytes.size(), formats::kFontHeaderBytes + 8);

  formats::FontFile file;
  ASSERT_TRUE(formats::readFontFile(bytes, file));
  EXPECT_EQ(file.baseline, 22);
  const formats::FontGlyphRecord& a = file.glyphs['A' - 32];
  EXPECT_EQ(a.x0, 3);
  EXPECT_EQ(a.y0, 4);
  EXPECT_EQ(a.x1, 13);
  EXPECT_EQ(a.y1, 21);
  EXPECT_EQ(a.xoff, 0.5f);
  EXPECT_EQ(a.yoff, -17.0f);  // as stored: the baseline is the font's to add
  EXPECT_EQ(a.xadvance, 16.25f);
  EXPECT_EQ(file.glyphs[0].x0, -1);  // int16 sign kept
  EXPECT_EQ(file.atlasWidth, 4);
  EXPECT_EQ(file.atlasHeight, 2);
  EXPECT_EQ(file.levelWidth, 4);
  EXPECT_EQ(file.levelHeight, 2);
  ASSERT_EQ(file.levelPixels.size(), 8u);
  // The level is a view into the caller's bytes, not a copy, so the byte vector must outlive the
  // FontFile.
  EXPECT_EQ(file.levelPixels.data(), bytes.data() + formats::kFontHeaderBytes);
}

TEST(FontFile, AtlasOverTheTextureLimitLoadsTheNextLevel) {
  formats::FontFileContents font = smallFont();
  font.atlasWidth = 8192;
  font.atlasHeight = 2048;
  const size_t level0 = 8192u * 2048u, level1 = 4096u * 1024u;
  font.pixels.assign(level0 + level1, 0);
  // Level 0 takes 8192 * 2048 = 16777216 bytes, so the mark sits just past it. Reading it back as
  // the first pixel shows that the reader skipped the whole large level.
  font.pixels[level0] = 0xAB;  // first byte of the half-size level
  const std::vector<uint8_t> bytes = formats::writeFontFile(font);

  formats::FontFile file;
  ASSERT_TRUE(formats::readFontFile(bytes, file));
  EXPECT_EQ(file.atlasWidth, 8192);
  EXPECT_EQ(file.atlasHeight, 2048);
  EXPECT_EQ(file.levelWidth, 4096);
  EXPECT_EQ(file.levelHeight, 1024);
  ASSERT_EQ(file.levelPixels.size(), level1);
  EXPECT_EQ(file.levelPixels[0], 0xAB);
}

TEST(FontFile, RejectsTruncatedAndAbsurdFiles) {
  struct Case {
    const char* what;
    int32_t width, height;
    // Set apart from width * height, so a case can claim more pixels than the file holds.
    size_t pixelBytes;
    size_t cutAtEnd;  // bytes removed from the end of the file
  };
  // Each case breaks one rule. 16 x 16 needs 256 bytes and gets 255; 65536 * 65536 is 2^32, which
  // would wrap to 0 in 32 bits and seem to fit; 8192 x 1 must be halved for its width, but its
  // height then becomes 0.
  const Case cases[] = {
      {"shorter than its header", 1, 1, 0, 1},
      {"header only", 1, 1, 0, 0},
      {"atlas larger than the bytes present", 16, 16, 255, 0},
      {"negative width", -4, 2, 8, 0},
      {"zero height", 4, 0, 8, 0},
      {"huge sizes, a few bytes", 0x7FFFFFFF, 0x7FFFFFFF, 64, 0},
      {"the product overflows 32 bits", 65536, 65536, 64, 0},
      {"large level present, half level missing", 8192, 1024, 8192u * 1024u, 0},
      {"thin atlas halved to nothing", 8192, 1, 8192, 0},
  };
  for (const Case& c : cases) {
    formats::FontFileContents font = smallFont();
    font.atlasWidth = c.width;
    font.atlasHeight = c.height;
    font.pixels.assign(c.pixelBytes, 0);
    std::vector<uint8_t> bytes = formats::writeFontFile(font);
    bytes.resize(bytes.size() - c.cutAtEnd);
    formats::FontFile file;
    EXPECT_FALSE(formats::readFontFile(bytes, file)) << c.what;
  }
}

// What the writer stores, the reader gives back: header, every glyph record and the level the
// game loads, for the limits of each field and for atlases over the texture limit.
TEST(FontFile, WriterAndReaderRoundTrip) {
  struct Case {
    const char* what;
    int32_t baseline;
    formats::FontGlyphRecord glyph;  // put at 'A'; glyph 0 and 255 get others
    int32_t width, height;
    int32_t levelWidth, levelHeight;  // the level the reader picks
  };
  // Either side can force a smaller level: 8 x 16384 goes through 4 x 8192 to 2 x 4096, while a
  // side of exactly 4096 is kept.
  const Case cases[] = {
      {"plain", 22, {3, 4, 13, 21, 0.5f, -17.0f, 16.25f}, 4, 2, 4, 2},
      {"int16 limits", -7, {-32768, 32767, -1, 0, -0.0f, 1e-30f, 3.4e38f}, 1, 1, 1, 1},
      {"widest level kept", 0, {0, 0, 4096, 1, 1, 2, 3}, 4096, 2, 4096, 2},
      {"one level over the limit", 1, {1, 2, 3, 4, 5, 6, 7}, 8192, 4, 4096, 2},
      {"two levels over the limit", 30000, {-1, 0, 0, 0, 0, 0, 9}, 8, 16384, 2, 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    formats::FontFileContents font;
    font.pixelSize = 24;
    font.baseline = c.baseline;
    font.descender = -5;
    font.lineHeight = 28;
    font.glyphs['A' - 32] = c.glyph;
    font.glyphs[0] = {-1, 0, 0, 0, 0, 0, 7.0f};
    font.glyphs[formats::kFontGlyphCount - 1] = {100, 200, 300, 400, -1.5f, 2.5f, 0.125f};
    font.atlasWidth = c.width;
    font.atlasHeight = c.height;
    // Every level down to the one the reader picks, each byte telling its level and place.
    size_t chosenStart = 0;
    // The match with the expected level is the only way out, so a case's level size must be
    // reachable by halving its atlas size. For 8 x 16384, chosenStart ends at 131072 + 32768 =
    // 163840.
    for (int64_t w = c.width, h = c.height, level = 0;; w /= 2, h /= 2, ++level) {
      chosenStart = font.pixels.size();
      // Level 0 holds values 0 to 6, level 1 50 to 56 and level 2 100 to 106, so pixels from a
      // wrong level cannot match.
      for (int64_t i = 0; i < w * h; ++i) font.pixels.push_back(static_cast<uint8_t>(level * 50 + i % 7));
      if (w == c.levelWidth && h == c.levelHeight) break;
    }
    const std::vector<uint8_t> bytes = formats::writeFontFile(font);
    ASSERT_EQ(bytes.size(), formats::kFontHeaderBytes + font.pixels.size());

    formats::FontFile file;
    ASSERT_TRUE(formats::readFontFile(bytes, file));
    EXPECT_EQ(file.baseline, c.baseline);
    for (int i = 0; i < formats::kFontGlyphCount; ++i) {
      const formats::FontGlyphRecord& in = font.glyphs[i];
      const formats::FontGlyphRecord& out = file.glyphs[i];
      EXPECT_EQ(std::make_tuple(out.x0, out.y0, out.x1, out.y1), std::make_tuple(in.x0, in.y0, in.x1, in.y1)) << i;
      // Bit for bit, so that -0 stays -0.
      EXPECT_EQ(std::memcmp(&out.xoff, &in.xoff, sizeof(float)), 0) << i;
      EXPECT_EQ(std::memcmp(&out.yoff, &in.yoff, sizeof(float)), 0) << i;
      EXPECT_EQ(std::memcmp(&out.xadvance, &in.xadvance, sizeof(float)), 0) << i;
    }
    EXPECT_EQ(file.atlasWidth, c.width);
    EXPECT_EQ(file.atlasHeight, c.height);
    EXPECT_EQ(file.levelWidth, c.levelWidth);
    EXPECT_EQ(file.levelHeight, c.levelHeight);
    // Passing both ends of both ranges makes a difference in length fail too.
    EXPECT_TRUE(std::equal(file.levelPixels.begin(), file.levelPixels.end(), font.pixels.begin() + chosenStart,
                           font.pixels.end()));
    // The fields the reader skips hold what the writer was given, in header order.
    const std::vector<int32_t> header = {24, c.baseline, -5, 28};
    for (size_t i = 0; i < header.size(); ++i) {
      int32_t stored;
      std::memcpy(&stored, bytes.data() + 4 * i, sizeof stored);  // the test machines are little-endian
      EXPECT_EQ(stored, header[i]) << "header field " << i;
    }
  }
}

// Corners are wider in memory than the int16 they are stored as. Each glyph puts a different
// corner outside -32768 to 32767, and the writer must return no bytes at all instead of a wrapped
// value.
TEST(FontFile, WriterRefusesGlyphCornersBeyondInt16) {
  for (const formats::FontGlyphRecord glyph : {formats::FontGlyphRecord{32768, 0, 0, 0, 0, 0, 0},
                                               formats::FontGlyphRecord{0, -32769, 0, 0, 0, 0, 0},
                                               formats::FontGlyphRecord{0, 0, 70000, 0, 0, 0, 0},
                                               formats::FontGlyphRecord{0, 0, 0, -40000, 0, 0, 0}}) {
    formats::FontFileContents font = smallFont();
    font.glyphs[5] = glyph;
    EXPECT_TRUE(formats::writeFontFile(font).empty()) << glyph.x0 << " " << glyph.y0 << " " << glyph.x1 << " " << glyph.y1;
  }
}
