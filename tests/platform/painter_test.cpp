/*
 * Checks what the painter sends to the graphics layer. DrawCapture records the draws, and the
 * tests look at their number, vertices, textures and state. The painter queues shapes and text and
 * draws a queue when another kind of item or another atlas comes, when the queue is full, or at
 * end(). Many tests therefore count the draws before end() as well as after it, since that shows
 * what caused a flush.
 */
#include "platform/painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/draw_capture.h"

namespace {

// A font held in memory: every code from 'A' on has a 10 x 20 glyph with advance 12.
struct TestFont {
  // The font points at this member, so a copy of a TestFont would still refer to the first one's
  // atlas. The pixels are null, as the tests check coordinates and bindings and not the picture.
  platform::Texture atlas{256, 256, platform::TextureFormat::Grey8, nullptr};
  platform::Font font;

  TestFont() {
    font.atlas = &atlas;
    font.atlasWidth = 256;
    font.atlasHeight = 256;
    // The yoff of 16 already includes the baseline, as in a loaded font: a glyph drawn at y 10 has
    // its top at 26 and its bottom at 46. Codes below 'A', the space among them, have no glyph
    // here.
    for (int code = 'A'; code <= 255; ++code) font.glyphs[code - 32] = {0, 0, 10, 20, 0.0f, 16.0f, 12.0f};
  }
};

class PainterTest : public ::testing::Test {
 protected:
  DrawCapture capture;  // before the painter: recording is reset first
  platform::Painter painter;
  TestFont testFont;

  void SetUp() override {
    // Turned on beforehand so that the tests which expect depthTest to be false prove that the
    // painter turned it off.
    platform::setDepthTest(true);
    painter.begin();
  }
  // A quad is two triangles of three indices.
  int quadsIn(const CapturedDraw& draw) const { return draw.indexCount / 6; }
};

}  // namespace

TEST_F(PainterTest, ANewPainterDrawsOpaqueWhiteShapesAndBlackTextWhereItIsTold) {
  // Must leave no trace: the draw count of 2 below would be 3 if this text were drawn.
  painter.drawString("AB", 0, 0);  // no font yet: nothing
  painter.fillRect(10, 20, 30, 40);
  painter.setFont(&testFont.font);
  painter.drawString("A", 50, 60);  // flushes the rectangle
  painter.end();
  ASSERT_EQ(capture.draws.size(), 2u);

  const CapturedDraw& shape = capture.draws[0];
  ASSERT_EQ(quadsIn(shape), 1);
  // Position x, y, z and then red, green, blue and alpha.
  ASSERT_EQ(shape.floatsPerVertex, 7);
  // Bottom left, top left, top right, bottom right, with y growing downwards. The other quads in
  // these tests have the same corner order.
  const float corners[4][2] = {{10, 60}, {10, 20}, {40, 20}, {40, 60}};  // untransformed
  for (int corner = 0; corner < 4; ++corner) {
    const float* v = shape.vertex(corner);
    EXPECT_EQ(v[0], corners[corner][0]) << "corner " << corner;
    EXPECT_EQ(v[1], corners[corner][1]) << "corner " << corner;
    for (int channel = 3; channel < 7; ++channel) EXPECT_EQ(v[channel], 1.0f) << "corner " << corner;
  }

  const CapturedDraw& text = capture.draws[1];
  ASSERT_EQ(quadsIn(text), 1);
  // Position, two atlas coordinates and colour, so the colour starts at float 5 and not at 3.
  ASSERT_EQ(text.floatsPerVertex, 9);
  // The glyph at the pen, at the font file's own size of 10 x 20 whatever the font size says.
  EXPECT_EQ(text.vertex(1)[0], 50.0f);
  // The pen's 60 plus the glyph's yoff of 16; the bottom is 20 pixels further down, at 96.
  EXPECT_EQ(text.vertex(1)[1], 76.0f);
  EXPECT_EQ(text.vertex(3)[0], 60.0f);
  EXPECT_EQ(text.vertex(3)[1], 96.0f);
  for (int corner = 0; corner < 4; ++corner) {
    const float* v = text.vertex(corner);
    const float black[4] = {0, 0, 0, 1};
    for (int channel = 0; channel < 4; ++channel) EXPECT_EQ(v[5 + channel], black[channel]) << "corner " << corner;
  }
}

TEST_F(PainterTest, ProjectionMapsTheScreenAndKeepsZMinusFiveInsideTheDepthRange) {
  const float* m = painter.projection();
  // Multiplies one row of the matrix, stored column by column, with (x, y, z, 1). Rows 0 to 3 give
  // clip x, y, z and w.
  auto clip = [m](float x, float y, float z, int row) { return m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row]; };
  EXPECT_FLOAT_EQ(clip(0, 0, -5, 0), -1.0f);
  EXPECT_FLOAT_EQ(clip(0, 0, -5, 1), 1.0f);  // top of the screen
  const float width = platform::kLogicalFrame.width, height = platform::kLogicalFrame.height;
  EXPECT_FLOAT_EQ(clip(width, height, -5, 0), 1.0f);
  EXPECT_FLOAT_EQ(clip(width, height, -5, 1), -1.0f);
  EXPECT_NEAR(clip(0, 0, -5, 2), -0.99f, 0.001f);
  // With w at 1 there is no perspective: the clip values checked above are also the final device
  // coordinates.
  EXPECT_FLOAT_EQ(clip(0, 0, -5, 3), 1.0f);
}

TEST_F(PainterTest, RectangleOutlineIsFourBarsCentredOnTheEdges) {
  // The colour is ordered alpha, red, green, blue: 0x80, 0xFF, 0x80, 0x00.
  painter.setColor(0x80FF8000);
  painter.setOpacity(0.5f);
  painter.drawRect(100, 50, 20, 10, 2.0f);
  painter.end();
  ASSERT_EQ(capture.draws.size(), 1u);
  const CapturedDraw& draw = capture.draws[0];
  ASSERT_EQ(quadsIn(draw), 4);
  EXPECT_FALSE(draw.depthTest);
  ASSERT_EQ(draw.floatsPerVertex, 7);
  // left, top, right, bottom of each bar: top, left, bottom, right
  const float bars[4][4] = {{99, 49, 121, 51}, {99, 49, 101, 61}, {99, 59, 121, 61}, {119, 49, 121, 61}};
  for (int bar = 0; bar < 4; ++bar) {
    const float* v = draw.vertex(4 * bar);
    const float expected[4][2] = {{bars[bar][0], bars[bar][3]}, {bars[bar][0], bars[bar][1]},
                                  {bars[bar][2], bars[bar][1]}, {bars[bar][2], bars[bar][3]}};
    for (int corner = 0; corner < 4; ++corner) {
      EXPECT_EQ(v[7 * corner + 0], expected[corner][0]) << "bar " << bar << " corner " << corner;
      EXPECT_EQ(v[7 * corner + 1], expected[corner][1]) << "bar " << bar << " corner " << corner;
      EXPECT_EQ(v[7 * corner + 2], -5.0f);
    }
    EXPECT_FLOAT_EQ(v[3], 1.0f);
    EXPECT_FLOAT_EQ(v[4], 128 / 255.0f);
    EXPECT_FLOAT_EQ(v[5], 0.0f);
    EXPECT_FLOAT_EQ(v[6], 128 / 255.0f * 0.5f);  // alpha times opacity
  }
}

TEST_F(PainterTest, TransformationMovesEveryCorner) {
  // Stored by columns, so the move stands in elements 6 and 7. The corner (10, 20) goes to 2 * 10
  // + 5 = 25 and 3 * 20 + 7 = 67.
  const float shift[9] = {2, 0, 0, 0, 3, 0, 5, 7, 1};  // scale (2, 3), then move by (5, 7)
  painter.setTransformation(shift);
  painter.fillRect(10, 20, 1, 1);
  painter.end();
  ASSERT_EQ(capture.draws.size(), 1u);
  const float* v = capture.draws[0].vertex(1);  // (left, top)
  EXPECT_EQ(v[0], 25.0f);
  EXPECT_EQ(v[1], 67.0f);
}

TEST_F(PainterTest, StringQuadsCarryAtlasCoordinatesAndFontColour) {
  painter.setFont(&testFont.font);
  painter.setFontColor(0xFF102030);
  painter.drawString("AB", 10.0f, 10.0f);
  painter.end();
  ASSERT_EQ(capture.draws.size(), 1u);
  const CapturedDraw& draw = capture.draws[0];
  ASSERT_EQ(quadsIn(draw), 2);
  ASSERT_EQ(draw.floatsPerVertex, 9);
  // x, y, s and t of the corners. The glyph fills 10 x 20 pixels from the atlas origin, so its far
  // edges lie at 10 / 256 and 20 / 256.
  const float expected[4][4] = {{10, 46, 0, 20 / 256.0f}, {10, 26, 0, 0}, {20, 26, 10 / 256.0f, 0}, {20, 46, 10 / 256.0f, 20 / 256.0f}};
  for (int corner = 0; corner < 4; ++corner) {
    const float* v = draw.vertex(corner);
    EXPECT_EQ(v[0], expected[corner][0]);
    EXPECT_EQ(v[1], expected[corner][1]);
    EXPECT_EQ(v[2], -5.0f);
    EXPECT_FLOAT_EQ(v[3], expected[corner][2]);
    EXPECT_FLOAT_EQ(v[4], expected[corner][3]);
  }
  const float* v = draw.vertex(0);
  EXPECT_FLOAT_EQ(v[5], 0x10 / 255.0f);
  EXPECT_FLOAT_EQ(v[6], 0x20 / 255.0f);
  EXPECT_FLOAT_EQ(v[7], 0x30 / 255.0f);
  EXPECT_FLOAT_EQ(v[8], 1.0f);
  EXPECT_EQ(draw.vertex(4)[0], 22.0f);  // the pen moved by the advance of 12
}

TEST_F(PainterTest, MissingGlyphsAndControlCodesLeaveThePenWhereItIs) {
  // An x0 of -1 marks a missing glyph. The advance of 12 stays in the record, and the pen must not
  // use it.
  testFont.font.glyphs['B' - 32].x0 = -1;
  painter.setFont(&testFont.font);
  // The literal is split because C is a hexadecimal digit and would otherwise become part of the
  // \x1f escape.
  painter.drawString("A\x01\nB\x1f" "C", 0.0f, 0.0f);
  painter.end();
  ASSERT_EQ(capture.draws.size(), 1u);
  ASSERT_EQ(quadsIn(capture.draws[0]), 2);
  EXPECT_EQ(capture.draws[0].vertex(4)[0], 12.0f);  // C starts where B would have
}

// A string's width is where the pen stops: a string drawn there continues the first.
TEST_F(PainterTest, TextWidthIsWhereThePenStops) {
  testFont.font.glyphs['B' - 32] = {-1, 0, 0, 0, 0, 0, 7.0f};  // no glyph, an advance all the same
  painter.setFont(&testFont.font);
  const char* text = "AB\x01" "C";
  painter.drawString(text, 3.0f, 0.0f);
  // Adding the width to the start, 3 + 24, must land where the first string's pen stopped. B's
  // advance of 7 would show as 34 if either side counted it.
  painter.drawString("A", 3.0f + platform::textWidth(testFont.font, text), 0.0f);
  painter.end();
  ASSERT_EQ(capture.draws.size(), 1u);
  ASSERT_EQ(quadsIn(capture.draws[0]), 3);
  EXPECT_EQ(capture.draws[0].vertex(8)[0], 27.0f);  // after A and C, 12 each
}

TEST_F(PainterTest, LongStringFlushesBatchesOfNinetyNineQuads) {
  painter.setFont(&testFont.font);
  const std::string text(150, 'A');
  painter.drawString(text.c_str(), 0, 0);
  // Before end(): the full queue is drawn while the string is still being added.
  ASSERT_EQ(capture.draws.size(), 1u);
  EXPECT_EQ(quadsIn(capture.draws[0]), 99);
  painter.end();
  ASSERT_EQ(capture.draws.size(), 2u);
  EXPECT_EQ(quadsIn(capture.draws[1]), 51);
  EXPECT_EQ(capture.draws[1].vertex(0)[0], 99 * 12.0f);  // the pen went on across the flush
}

TEST_F(PainterTest, TextFlushBindsTheAtlasLinearAndClamped) {
  painter.setFont(&testFont.font);
  painter.drawString("A", 0, 0);
  painter.end();
  ASSERT_EQ(capture.draws.size(), 1u);
  const CapturedDraw& draw = capture.draws[0];
  // Finds the unit that holds the atlas without assuming its number; the sampling state is then
  // taken from the same unit.
  const auto bound = std::find(std::begin(draw.textures), std::end(draw.textures), &testFont.atlas);
  ASSERT_NE(bound, std::end(draw.textures));
  const platform::TextureSampling& sampling = draw.sampling[bound - std::begin(draw.textures)];
  EXPECT_EQ(sampling.minification, platform::TextureFilter::Linear);
  EXPECT_EQ(sampling.magnification, platform::TextureFilter::Linear);
  EXPECT_EQ(sampling.u, platform::TextureAddressing::Clamp);
  EXPECT_EQ(sampling.v, platform::TextureAddressing::Clamp);
  EXPECT_FALSE(draw.depthTest);
  // projectionMatrix as uploaded: the transposed write of the painter's matrix
  const float* m = painter.projection();
  // The uploaded matrix is stored by rows, the painter's by columns. The horizontal move, m[12],
  // therefore ends up at element 3, for i = 0 and j = 3.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(draw.vertexConstants[4 * i + j], m[i + 4 * j]);
}

TEST_F(PainterTest, AnotherAtlasFlushesTheQueuedText) {
  // Same glyphs but a texture of its own. One draw binds one atlas, so text from two atlases
  // cannot share a batch.
  TestFont other;
  painter.setFont(&testFont.font);
  painter.drawString("AAA", 0, 0);
  painter.setFont(&other.font);
  painter.drawString("A", 0, 30);
  ASSERT_EQ(capture.draws.size(), 1u);
  EXPECT_EQ(quadsIn(capture.draws[0]), 3);
  painter.drawString("A", 0, 60);  // same atlas: queued on
  painter.end();
  ASSERT_EQ(capture.draws.size(), 2u);
  EXPECT_EQ(quadsIn(capture.draws[1]), 2);
}

TEST_F(PainterTest, OtherBatchersFlushBeforeEachOtherInDrawingOrder) {
  painter.setFont(&testFont.font);
  painter.drawRect(0, 0, 10, 10, 1);
  // Shapes and text have different vertex layouts and queues. Drawing the older queue first keeps
  // later items on top of earlier ones.
  painter.drawString("AA", 0, 0);  // flushes the four bars
  ASSERT_EQ(capture.draws.size(), 1u);
  EXPECT_EQ(quadsIn(capture.draws[0]), 4);
  painter.drawRect(0, 0, 10, 10, 1);  // flushes the text
  ASSERT_EQ(capture.draws.size(), 2u);
  EXPECT_EQ(quadsIn(capture.draws[1]), 2);
  EXPECT_EQ(capture.draws[1].floatsPerVertex, 9);
  painter.end();
  ASSERT_EQ(capture.draws.size(), 3u);
  EXPECT_EQ(capture.draws[2].floatsPerVertex, 7);
}

TEST_F(PainterTest, EndDrawsImagesThenTextThenTrianglesThenRectangles) {
  platform::Texture image(8, 8, platform::TextureFormat::RGBA8, nullptr);
  painter.fillTriangle(0, 0, 10, 0, 0, 10);
  painter.fillRect(0, 0, 5, 5);  // draws the queued triangle first, keeping the order
  ASSERT_EQ(capture.draws.size(), 1u);
  // A single triangle has 3 indices, against 6 for a quad.
  EXPECT_EQ(capture.draws[0].indexCount, 3);
  painter.drawImage(&image, 20, 20);  // flushes the rectangle
  ASSERT_EQ(capture.draws.size(), 2u);
  EXPECT_EQ(capture.draws[1].indexCount, 6);
  EXPECT_EQ(capture.draws[1].floatsPerVertex, 7);
  painter.end();
  ASSERT_EQ(capture.draws.size(), 3u);
  // An image vertex is as long as a text vertex, 9 floats, so the search for the bound texture is
  // what shows this draw to be the image.
  EXPECT_EQ(capture.draws[2].floatsPerVertex, 9);
  EXPECT_NE(std::find(std::begin(capture.draws[2].textures), std::end(capture.draws[2].textures), &image),
            std::end(capture.draws[2].textures));
  // Corner 2 is the top right one: 20 plus the texture's width of 8.
  EXPECT_EQ(capture.draws[2].vertex(2)[0], 28.0f);  // the image's own size
  // The first end() emptied the queues, so a repeated call must not draw the image again.
  painter.end();                                     // nothing left: nothing drawn
  EXPECT_EQ(capture.draws.size(), 3u);
}

TEST(PainterFiles, MissingProgramEndsTheProgram) {
  // Seven of the eight containers in a folder of their own; the painter is created there.
  const std::filesystem::path dir = "painter-test-missing-program";
  std::filesystem::create_directories(dir);
  // The sources are taken from the run directory, so the compiled containers have to be there.
  // Overwriting lets the test start even if an earlier run left the folder behind.
  for (const char* name : {"painter-image.vert", "painter-image.frag", "painter-colored.vert", "painter-colored.frag",
                           "painter-text.vert", "painter-text.frag", "painter-video.vert"})
    std::filesystem::copy_file(name, dir / name, std::filesystem::copy_options::overwrite_existing);
  // The change of directory happens in the child process. This process stays where it was, so the
  // relative path still names the folder when it is removed below.
  EXPECT_EXIT(
      {
        std::filesystem::current_path(dir);
        platform::Painter painter;
      },
      ::testing::ExitedWithCode(1), "Could not open file painter-video\\.frag\\.");
  std::filesystem::remove_all(dir);
}
