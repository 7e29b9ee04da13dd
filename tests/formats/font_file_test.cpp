#include "formats/font_file.h"

#include <gtest/gtest.h>

#include "support/font_bytes.h"

TEST(FontFile, ReadsHeaderGlyphsAndAtlas) {
  FontBytes font;
  font.baseline = 22;
  font.glyphs['A' - 32] = {3, 4, 13, 21, 0.5f, -17.0f, 16.25f};
  font.glyphs[0] = {-1, 0, 0, 0, 0, 0, 7.0f};
  font.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<uint8_t> bytes = font.bytes();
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
  EXPECT_EQ(file.levelPixels.data(), bytes.data() + formats::kFontHeaderBytes);
}

TEST(FontFile, AtlasOverTheTextureLimitLoadsTheNextLevel) {
  FontBytes font;
  font.width = 8192;
  font.height = 2048;
  const size_t level0 = 8192u * 2048u, level1 = 4096u * 1024u;
  font.pixels.assign(level0 + level1, 0);
  font.pixels[level0] = 0xAB;  // first byte of the half-size level
  const std::vector<uint8_t> bytes = font.bytes();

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
    size_t pixelBytes;
    size_t cutAtEnd;  // bytes removed from the end of the file
  };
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
    FontBytes font;
    font.width = c.width;
    font.height = c.height;
    font.pixels.assign(c.pixelBytes, 0);
    std::vector<uint8_t> bytes = font.bytes();
    bytes.resize(bytes.size() - c.cutAtEnd);
    formats::FontFile file;
    EXPECT_FALSE(formats::readFontFile(bytes, file)) << c.what;
  }
}
