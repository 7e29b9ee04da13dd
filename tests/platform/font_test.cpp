/*
 * Checks fonts from the file name to the quad on the screen. The tests of names, quads and widths
 * work on plain values and on fonts put together in memory by fontWithGlyph. The loading tests use
 * the FontFiles fixture: they change a small font, write it out as a file and load it by its base
 * name, to which the loader adds size and extension. Files that cannot be loaded end the program,
 * so those are checked in a child process.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/headless.h"
#include "support/font_bytes.h"

namespace {

// Font files written for one test into the run directory, gone afterwards.
class FontFiles : public ::testing::Test {
 protected:
  // One folder per test: ctest may run tests side by side in the same run directory.
  const std::filesystem::path dir =
      std::string("font-test-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The path without size and extension, as loadFont expects it. Tests append "24.font" themselves
  // to get the name of the file that a load at size 24 opens.
  std::string base(const char* name) const { return (dir / name).string(); }
  // Binary mode keeps the bytes as they are on platforms that translate line ends in text files.
  void write(const std::string& fileName, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(fileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

// The glyph table starts at code 32, so code must lie from 32 to 255. Width and height of the
// atlas differ, so that a quad which divides by the wrong one gets wrong coordinates. No texture
// is set: the quad and width functions are tested on the numbers alone.
platform::Font fontWithGlyph(int code, platform::FontGlyph glyph) {
  platform::Font font;
  font.atlasWidth = 256;
  font.atlasHeight = 128;
  font.glyphs[code - 32] = glyph;
  return font;
}

}  // namespace

// Bold comes before Italic when both are set, and the size follows the style without trailing
// zeros: 24.0 gives "24" and 10.5 stays "10.5".
TEST(FontName, BaseStyleSizeAndExtension) {
  struct Case {
    bool bold, italic;
    float size;
    const char* name;
  };
  const Case cases[] = {
      {false, false, 14.0f, "Data/Fonts/arial14.font"},
      {false, false, 24.0f, "Data/Fonts/arial24.font"},
      {false, false, 10.5f, "Data/Fonts/arial10.5.font"},
      {true, false, 24.0f, "Data/Fonts/arial#Bold24.font"},
      {false, true, 24.0f, "Data/Fonts/arial#Italic24.font"},
      {true, true, 24.0f, "Data/Fonts/arial#Bold#Italic24.font"},
      {false, false, 1234567.0f, "Data/Fonts/arial1.23457e+06.font"},  // six significant digits
  };
  for (const Case& c : cases) {
    platform::FontStyle style;
    style.bold = c.bold;
    style.italic = c.italic;
    style.underlined = true;  // never part of the name
    EXPECT_EQ(platform::fontFileName("Data/Fonts/arial", style, c.size), c.name);
  }
}

TEST(GlyphQuad, CornersSnapToWholePixelsFromThePen) {
  // xoff 0.4 at x 10 gives 10.9 -> 10; 0.5 gives 11. yoff already holds the baseline.
  struct Case {
    float xoff, yoff;
    float left, top;
  };
  // The rule is pen plus offset plus 0.5, rounded down. For the third case 10 - 0.6 + 0.5 = 9.9
  // gives 9, and for the last top 10 - 3.51 + 0.5 = 6.99 gives 6.
  const Case cases[] = {{0.4f, 5.0f, 10, 15}, {0.5f, 5.0f, 11, 15}, {-0.6f, 4.5f, 9, 15}, {0.0f, -3.51f, 10, 6}};
  for (const Case& c : cases) {
    const platform::Font font = fontWithGlyph('A', {16, 32, 26, 49, c.xoff, c.yoff, 12.5f});
    platform::GlyphQuad quad;
    ASSERT_TRUE(platform::glyphQuad(font, 'A', 10.0f, 10.0f, quad));
    EXPECT_EQ(quad.left, c.left) << c.xoff;
    EXPECT_EQ(quad.top, c.top) << c.yoff;
    // Right and bottom are the snapped corner plus the glyph's size in the atlas, 26 - 16 = 10 and
    // 49 - 32 = 17. They are not rounded on their own, so a glyph keeps its size wherever the pen
    // is.
    EXPECT_EQ(quad.right, c.left + 10);
    EXPECT_EQ(quad.bottom, c.top + 17);
    EXPECT_FLOAT_EQ(quad.s0, 16 / 256.0f);
    EXPECT_FLOAT_EQ(quad.t0, 32 / 128.0f);
    EXPECT_FLOAT_EQ(quad.s1, 26 / 256.0f);
    EXPECT_FLOAT_EQ(quad.t1, 49 / 128.0f);
    // The advance stays fractional; just the corners are snapped.
    EXPECT_EQ(quad.xadvance, 12.5f);
  }
}

TEST(GlyphQuad, NoQuadForControlCodesOrMissingGlyphs) {
  platform::Font font = fontWithGlyph('A', {0, 0, 4, 4, 0, 0, 5});
  // The last slot of the table, 223. Code 256 below would be one past it, and codes under 32 would
  // come before its start.
  font.glyphs[255 - 32] = {8, 0, 12, 4, 0, 0, 5};
  platform::GlyphQuad quad;
  EXPECT_TRUE(platform::glyphQuad(font, 255, 0, 0, quad));  // Latin-1 codes like any other
  EXPECT_FALSE(platform::glyphQuad(font, 'B', 0, 0, quad));  // x0 = -1
  EXPECT_FALSE(platform::glyphQuad(font, '\n', 0, 0, quad));
  EXPECT_FALSE(platform::glyphQuad(font, 0, 0, 0, quad));
  EXPECT_FALSE(platform::glyphQuad(font, 256, 0, 0, quad));
}

// A string's width adds the advances of the glyphs the painter draws: a code without a glyph adds
// nothing even when its record holds an advance (a font file may), and neither do control codes.
TEST(TextWidth, AddsTheAdvancesOfTheGlyphsDrawnOnly) {
  platform::Font font = fontWithGlyph('A', {0, 0, 4, 4, 0, 0, 12.5f});
  // x0 is not -1, so this counts as a glyph although it is zero pixels wide. "A A" is therefore
  // 12.5 + 4 + 12.5 = 29.
  font.glyphs[' ' - 32] = {5, 0, 5, 0, 0, 0, 4.0f};   // drawn, though empty
  font.glyphs['B' - 32] = {-1, 0, 0, 0, 0, 0, 7.0f};  // no glyph, an advance all the same
  // Reached by the text "\xff", whose byte has to be taken as 255; as a signed char it would be -1
  // and find no glyph.
  font.glyphs[255 - 32] = {8, 0, 12, 4, 0, 0, 3.0f};
  const struct {
    const char* text;
    float width;
  } cases[] = {{"", 0},       {"A", 12.5f},   {"A A", 29.0f}, {"B", 0},
               {"ABA", 25.0f}, {"A\nA\x01", 25.0f}, {"\xff", 3.0f},  {"C", 0}};
  for (const auto& c : cases) EXPECT_EQ(platform::textWidth(font, c.text), c.width) << c.text;
}

TEST_F(FontFiles, LoadAddsTheBaselineAndMakesAGreyAtlas) {
  formats::FontFileContents file = smallFont();
  file.baseline = 22;
  // The file stores yoff relative to the baseline. Loading adds the baseline once, -17 + 22 = 5,
  // so glyphQuad needs no baseline of its own.
  file.glyphs['A' - 32] = {0, 0, 3, 2, 1.0f, -17.0f, 16.0f};
  write(base("plain") + "24.font", formats::writeFontFile(file));

  platform::Font* font = platform::loadFont(base("plain").c_str(), {}, 24);
  EXPECT_EQ(font->baseName, base("plain"));
  EXPECT_EQ(font->size, 24.0f);
  EXPECT_EQ(font->baseline, 22.0f);
  EXPECT_EQ(font->glyphs['A' - 32].yoff, 5.0f);
  EXPECT_EQ(font->glyphs['A' - 32].x1, 3);
  EXPECT_EQ(font->glyphs['B' - 32].x0, -1);
  ASSERT_NE(font->atlas, nullptr);
  EXPECT_EQ(font->atlas->format, platform::TextureFormat::Grey8);
  EXPECT_EQ(font->atlas->width, 4);
  EXPECT_EQ(font->atlas->height, 2);
}

TEST_F(FontFiles, SameNameOpensTheFileOnce) {
  write(base("cached") + "24.font", formats::writeFontFile(smallFont()));
  // Compared as a difference, so textures that are already alive do not matter.
  const int texturesBefore = platform::headless::recorder().liveTextures;
  platform::Font* first = platform::loadFont(base("cached").c_str(), {}, 24);
  std::filesystem::remove(base("cached") + "24.font");  // a second read would now fail
  platform::Font* second = platform::loadFont(base("cached").c_str(), {}, 24);
  EXPECT_EQ(first, second);
  EXPECT_EQ(platform::headless::recorder().liveTextures, texturesBefore + 1);
}

TEST_F(FontFiles, OversizedAtlasLoadsHalfLevelButKeepsLevelZeroCoordinates) {
  formats::FontFileContents file = smallFont();
  file.atlasWidth = 8192;
  file.atlasHeight = 2048;
  // One byte per pixel for the full atlas and for its half-size level, 8192 x 2048 and 4096 x
  // 1024.
  file.pixels.assign(8192u * 2048u + 4096u * 1024u, 0);
  file.glyphs['A' - 32] = {4096, 1024, 8192, 2048, 0, 0, 10};
  write(base("big") + "24.font", formats::writeFontFile(file));

  platform::Font* font = platform::loadFont(base("big").c_str(), {}, 24);
  EXPECT_EQ(font->atlas->width, 4096);
  EXPECT_EQ(font->atlas->height, 1024);
  EXPECT_EQ(font->atlasWidth, 8192);
  EXPECT_EQ(font->atlasHeight, 2048);
  platform::GlyphQuad quad;
  // Coordinates divide by the font's atlas size and not by the texture's: 4096 / 8192 = 0.5. The
  // smaller texture's width would give 1.0 for the left edge.
  ASSERT_TRUE(platform::glyphQuad(*font, 'A', 0, 0, quad));
  EXPECT_EQ(quad.s0, 0.5f);
  EXPECT_EQ(quad.t0, 0.5f);
  EXPECT_EQ(quad.s1, 1.0f);
  EXPECT_EQ(quad.t1, 1.0f);
  EXPECT_EQ(quad.right - quad.left, 4096);  // screen size from level-0 pixels
}

TEST_F(FontFiles, MissingOrMalformedFileEndsTheProgram) {
  // The statement runs in a child process, which must exit with code 1. The expected message is a
  // regular expression, hence the escaped dots.
  EXPECT_EXIT(platform::loadFont(base("missing").c_str(), {}, 24), ::testing::ExitedWithCode(1),
              "Could not open file " + base("missing") + "24\\.font\\.");

  std::vector<uint8_t> truncated = formats::writeFontFile(smallFont());
  truncated.pop_back();  // one atlas byte short
  write(base("truncated") + "24.font", truncated);
  EXPECT_EXIT(platform::loadFont(base("truncated").c_str(), {}, 24), ::testing::ExitedWithCode(1),
              "Could not open file " + base("truncated") + "24\\.font\\.");

  formats::FontFileContents absurd = smallFont();
  // The two sides multiply to 2 to the power of 60, which is 0 in 32 bits, so a size check in
  // 32-bit arithmetic would let this header pass.
  absurd.atlasWidth = 0x40000000;
  absurd.atlasHeight = 0x40000000;
  write(base("absurd") + "24.font", formats::writeFontFile(absurd));
  EXPECT_EXIT(platform::loadFont(base("absurd").c_str(), {}, 24), ::testing::ExitedWithCode(1),
              "Could not open file " + base("absurd") + "24\\.font\\.");
}
