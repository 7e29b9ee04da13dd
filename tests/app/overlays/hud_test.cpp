/*
 * Checks the heads-up display by capturing the draws that drawHud issues and reading positions and
 * colours back out of their vertices. A fixture builds a fresh game with its HUD, the tests set
 * the picked object, pizza count or settings on it, and drawHud turns that state into two draws:
 * the crosshair's shapes first, the text second. Captured draws pile up until cleared, so a test
 * that draws several times clears them before each drawHud.
 */
#include "app/overlays/hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/overlays/crosshair.h"
#include "platform/font.h"
#include "platform/painter.h"
#include "scene/mesh_object.h"
#include "scene/world_object.h"
#include "support/box_objects.h"
#include "support/draw_capture.h"

namespace {

// GoogleTest builds a new fixture for each TEST_F, so a picked object, a pizza count or a setting
// changed in one test does not reach the next.
class HudTest : public ::testing::Test {
 protected:
  DrawCapture capture;
  std::unique_ptr<Game> game = std::make_unique<Game>();

  void SetUp() override {
    createHud(*game);
    // Starting with the depth test on gives the later depthTest checks their meaning: the captured
    // draws can only have it off if drawHud turned it off itself.
    platform::setDepthTest(true);  // as the 3D scene leaves it
  }

  // Reads the glyphs with the 24 font, so it suits only text drawn in that size. The member hides
  // the free function of the same name, hence the :: here and in the large text test.
  std::string textOf(const CapturedDraw& draw) const { return ::textOf(draw, *game->hudFont); }
};

}  // namespace

TEST_F(HudTest, LoadsTheFourSizesAndKeepsTwentyFour) {
  ASSERT_NE(game->hudPainter, nullptr);
  ASSERT_NE(game->hudFont, nullptr);
  EXPECT_EQ(game->hudFont->size, 24.0f);
  EXPECT_EQ(game->hudFont->baseName, "Data/Fonts/arial");
  // Taken before the loop, so that an unchanged count afterwards shows that loading each size
  // again created no new texture.
  const int textures = platform::headless::recorder().liveTextures;
  for (float size : {14.0f, 24.0f, 34.0f, 44.0f}) {
    platform::Font* font = platform::loadFont("Data/Fonts/arial", {}, size);
    EXPECT_EQ(font->size, size);
    if (size == 24.0f) {
      EXPECT_EQ(font, game->hudFont);
    }
    if (size == 14.0f) {
      EXPECT_EQ(font, game->smallFont);  // the overlays' and the map's text
    }
    if (size == 34.0f) {
      EXPECT_EQ(font, game->titleFont);
    }
  }
  EXPECT_EQ(platform::headless::recorder().liveTextures, textures);  // all four were cached
}

TEST(Crosshair, ColourTellsWhatTheCentreRayFound) {
  // What sets the three apart is their arguments: the table has only its first object, the fridge
  // has further ones, the pizza has the last flag set. The expected colours hold alpha in the top
  // byte, then red, green and blue.
  WorldObject table(support::boxObject({}), nullptr, nullptr, {}, 0, 0, 0, false);
  WorldObject fridge(support::boxObject({}), support::boxObject({}), support::boxObject({}), {}, 0, 0, 0, false);
  WorldObject pizza(support::boxObject({}), nullptr, nullptr, {}, 0, 0, 0, true);
  EXPECT_EQ(crosshairColor(crosshairState(nullptr)), 0xFFFFFFFFu);
  EXPECT_EQ(crosshairColor(crosshairState(&pizza)), 0xFFFF0000u);
  EXPECT_EQ(crosshairColor(crosshairState(&table)), 0xFF00FF00u);
  EXPECT_EQ(crosshairColor(crosshairState(&fridge)), 0xFF0000FFu);
}

TEST_F(HudTest, CrosshairBarsAreDrawnBeforeTheTextWithoutDepthTest) {
  WorldObject fridge(support::boxObject({}), support::boxObject({}), nullptr, {}, 0, 0, 0, false);
  game->scene.pickedObject = &fridge;
  drawHud(*game);
  // Cleared before the assertions, since a failing ASSERT leaves the test at once and the
  // fixture's game outlives the local fridge.
  game->scene.pickedObject = nullptr;

  ASSERT_EQ(capture.draws.size(), 2u);
  const CapturedDraw& bars = capture.draws[0];
  ASSERT_EQ(bars.floatsPerVertex, 7);
  // Five outlines of four bars, each bar a quad of 6 indices: 120 in all.
  ASSERT_EQ(bars.indexCount, 5 * 4 * 6);
  EXPECT_FALSE(bars.depthTest);
  // Each outline's four bars with stroke 1: top, left, bottom, right; around the frame's centre.
  const float cx = platform::kLogicalFrame.width / 2, cy = platform::kLogicalFrame.height / 2;
  // Each row is x, y, width, height: a 2 by 2 square on the centre, then arms right, left, below
  // and above. The arms are 8 long and start 8 from the centre, so the right one runs from cx + 8
  // to cx + 16.
  const float outlines[5][4] = {{cx - 1, cy - 1, 2, 2},  {cx + 8, cy - 1, 8, 2},  {cx - 16, cy - 1, 8, 2},
                                {cx - 1, cy + 8, 2, 8},  {cx - 1, cy - 16, 2, 8}};
  for (int o = 0; o < 5; ++o) {
    const float x = outlines[o][0], y = outlines[o][1], w = outlines[o][2], h = outlines[o][3];
    // A stroke of 1 lies half a unit either side of the edge. The centre square's top edge at cy -
    // 1 thus becomes a bar from cy - 1.5 to cy - 0.5, reaching from cx - 1.5 to cx + 1.5.
    const float bars4[4][4] = {{x - 0.5f, y - 0.5f, x + w + 0.5f, y + 0.5f},
                               {x - 0.5f, y - 0.5f, x + 0.5f, y + h + 0.5f},
                               {x - 0.5f, y + h - 0.5f, x + w + 0.5f, y + h + 0.5f},
                               {x + w - 0.5f, y - 0.5f, x + w + 0.5f, y + h + 0.5f}};
    for (int b = 0; b < 4; ++b) {
      // A quad has 4 vertices, of which 1 is the top left and 3 the bottom right. An outline takes
      // 16, so the last bar (o = 4, b = 3) is read at vertices 77 and 79.
      const float* topLeft = bars.vertex(16 * o + 4 * b + 1);
      const float* bottomRight = bars.vertex(16 * o + 4 * b + 3);
      EXPECT_EQ(topLeft[0], bars4[b][0]) << "outline " << o << " bar " << b;
      EXPECT_EQ(topLeft[1], bars4[b][1]) << "outline " << o << " bar " << b;
      EXPECT_EQ(bottomRight[0], bars4[b][2]) << "outline " << o << " bar " << b;
      EXPECT_EQ(bottomRight[1], bars4[b][3]) << "outline " << o << " bar " << b;
      EXPECT_EQ(topLeft[3], 0.0f);  // blue: an appliance with a door
      EXPECT_EQ(topLeft[4], 0.0f);
      EXPECT_EQ(topLeft[5], 1.0f);
      EXPECT_EQ(topLeft[6], 1.0f);
    }
  }

  const CapturedDraw& text = capture.draws[1];
  ASSERT_EQ(text.floatsPerVertex, 9);
  EXPECT_FALSE(text.depthTest);
  // The atlas may be bound to any of the draw's texture slots, so all of them are searched.
  EXPECT_NE(std::find(std::begin(text.textures), std::end(text.textures), game->hudFont->atlas), std::end(text.textures));
  const float* first = text.vertex(1);
  EXPECT_EQ(first[5], 0.0f);  // opaque black
  EXPECT_EQ(first[6], 0.0f);
  EXPECT_EQ(first[7], 0.0f);
  EXPECT_EQ(first[8], 1.0f);
}

// The crosshair's shapes and outline draw only when chosen: without them the bars are the same
// 20 quads in every state; the shapes add quads of the state's colour after the bars (none for
// white), the outline black quads before them (the same number as the coloured ones, and the
// ring's inner edge); what either adds stays within the crosshair's reach of the centre.
TEST_F(HudTest, CrosshairShapesAndOutlineAddOnlyWhenChosen) {
  // Equality compares the floats exactly, so two equal quads agree in both place and colour, with
  // no tolerance.
  struct Quad {
    float left, top, right, bottom, r, g, b, a;
    bool operator==(const Quad&) const = default;
  };
  // Draws one frame and returns its shape quads by value, so the lists of earlier frames survive
  // the clear that starts the next one.
  const auto quads = [&] {
    capture.draws.clear();
    drawHud(*game);
    std::vector<Quad> out;
    const CapturedDraw& bars = capture.draws.at(0);
    for (int q = 0; q < bars.indexCount / 6; ++q) {
      const float* tl = bars.vertex(4 * q + 1);
      const float* br = bars.vertex(4 * q + 3);
      out.push_back({tl[0], tl[1], br[0], br[1], tl[3], tl[4], tl[5], tl[6]});
    }
    return out;
  };
  WorldObject table(support::boxObject({}), nullptr, nullptr, {}, 0, 0, 0, false);
  WorldObject fridge(support::boxObject({}), support::boxObject({}), nullptr, {}, 0, 0, 0, false);
  WorldObject pizza(support::boxObject({}), nullptr, nullptr, {}, 0, 0, 0, true);
  // The last two columns count the quads beyond the bars: those the shapes add, and the black ones
  // the outline adds for those shapes. For the pizza, shapes alone give 20 + 4 = 24 quads, and
  // both settings give 20 + 8 black ones followed by the same 24, 52 in all.
  const struct {
    const WorldObject* picked;
    size_t shapeQuads, shapeEdgeQuads;
  } states[] = {{nullptr, 0, 0}, {&table, 1, 1}, {&pizza, 4, 8}, {&fridge, 5, 5}};
  const float cx = platform::kLogicalFrame.width / 2, cy = platform::kLogicalFrame.height / 2;
  Settings& settings = game->settings.values;
  for (const auto& state : states) {
    game->scene.pickedObject = const_cast<WorldObject*>(state.picked);
    // The four combinations run in the order none, shapes, both, outline only, because each later
    // list is compared with the plain or the shaped one.
    settings.crosshairShapes = settings.crosshairOutline = false;
    const std::vector<Quad> plain = quads();
    ASSERT_EQ(plain.size(), 20u);
    settings.crosshairShapes = true;
    const std::vector<Quad> shaped = quads();
    ASSERT_EQ(shaped.size(), 20 + state.shapeQuads);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), shaped.begin())) << "the bars stay as they were";
    for (size_t i = 20; i < shaped.size(); ++i)
      EXPECT_TRUE(shaped[i].r == plain[0].r && shaped[i].g == plain[0].g && shaped[i].b == plain[0].b);
    settings.crosshairOutline = true;
    const std::vector<Quad> both = quads();
    settings.crosshairShapes = false;
    const std::vector<Quad> edged = quads();
    ASSERT_EQ(edged.size(), 40u);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), edged.begin() + 20)) << "the coloured bars after the edge";
    ASSERT_EQ(both.size(), 20 + state.shapeEdgeQuads + shaped.size());
    EXPECT_TRUE(std::equal(shaped.begin(), shaped.end(), both.end() - shaped.size()));
    // Everything ahead of the coloured quads must be opaque black: 20 quads with nothing picked,
    // 28 for the pizza.
    for (size_t i = 0; i < both.size() - shaped.size(); ++i) {
      const Quad& q = both[i];
      EXPECT_TRUE(q.r == 0 && q.g == 0 && q.b == 0 && q.a == 1) << "edge quad " << i;
    }
    for (const Quad& q : both)
      EXPECT_TRUE(q.left >= cx - kCrosshairReach && q.right <= cx + kCrosshairReach && q.top >= cy - kCrosshairReach &&
                  q.bottom <= cy + kCrosshairReach);
  }
  game->scene.pickedObject = nullptr;
}

TEST_F(HudTest, CounterShowsThePizzasLeft) {
  const struct {
    // The counter shows six minus the pizzas placed, down to zero.
    int placed;
    const char* text;
  } cases[] = {{0, "You have 6 pizza"}, {2, "You have 4 pizza"}, {6, "You have 0 pizza"}};
  for (const auto& c : cases) {
    capture.draws.clear();
    game->scene.pizzaCount = c.placed;
    drawHud(*game);
    ASSERT_EQ(capture.draws.size(), 2u);
    EXPECT_EQ(textOf(capture.draws[1]), c.text);
  }
  game->scene.pizzaCount = 0;
  // The first glyph starts at the pen (10, 10): "Y" has no left bearing, its top is the
  // baseline plus its own offset.
  const platform::FontGlyph& y = game->hudFont->glyphs['Y' - 32];
  const float* topLeft = capture.draws[1].vertex(1);
  // Adding 0.5 and taking the floor rounds to the nearest whole pixel, which is where the glyph's
  // corner is expected. The draw read here is the last case's, whose text also begins with "Y".
  EXPECT_EQ(topLeft[0], std::floor(10 + y.xoff + 0.5f));
  EXPECT_EQ(topLeft[1], std::floor(10 + y.yoff + 0.5f));
}

// Large text draws the counter in the 34 font, a backdrop puts a light panel behind it in the
// shapes' draw (after the crosshair's 20 quads); neither changes a draw while it is off.
TEST_F(HudTest, LargeTextAndBackdropChangeTheCounterOnlyWhenChosen) {
  Settings& settings = game->settings.values;
  const struct {
    bool large, backdrop;
    platform::Font* font;
    int shapeQuads;
  } cases[] = {{false, false, game->hudFont, 20}, {true, false, game->titleFont, 20},
               {false, true, game->hudFont, 21},  {true, true, game->titleFont, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.large) + " " + std::to_string(c.backdrop));
    settings.largeText = c.large;
    settings.textBackdrop = c.backdrop;
    capture.draws.clear();
    drawHud(*game);
    ASSERT_EQ(capture.draws.size(), 2u);
    EXPECT_EQ(capture.draws[0].indexCount / 6, c.shapeQuads);
    const CapturedDraw& text = capture.draws[1];
    EXPECT_NE(std::find(std::begin(text.textures), std::end(text.textures), c.font->atlas), std::end(text.textures));
    EXPECT_EQ(::textOf(text, *c.font), "You have 6 pizza");
    // Without a backdrop there is no 21st quad to read.
    if (!c.backdrop) continue;
    // The panel is the quad after the crosshair's 20, so its top left is vertex 81 and its bottom
    // right vertex 83.
    const float* backdrop = capture.draws[0].vertex(4 * 20 + 1);
    const float width = platform::textWidth(*c.font, "You have 6 pizza");
    // The text's pen starts at 10, so 6 units of margin put the left side at 4 and the right side
    // at 10 + width + 6. The left and top stay the same for both fonts; only the width follows the
    // font.
    EXPECT_EQ(backdrop[0], 4.0f);
    EXPECT_EQ(backdrop[1], 7.0f);
    EXPECT_EQ(capture.draws[0].vertex(4 * 20 + 3)[0], 16 + width) << "round the text, 6 units either side";
    EXPECT_GT(backdrop[3] + backdrop[4] + backdrop[5], 2.5f) << "light, behind the black text";
  }
  settings = Settings();
}

TEST_F(HudTest, NothingUnderTheCrosshairIsWhite) {
  drawHud(*game);
  ASSERT_FALSE(capture.draws.empty());
  // The fixture picks no object, so this is the crosshair's resting colour. Floats 3 to 6 of a
  // shape vertex are red, green, blue and alpha, all 1 for opaque white.
  const float* v = capture.draws[0].vertex(0);
  for (int i = 3; i < 7; ++i) EXPECT_EQ(v[i], 1.0f);
}
