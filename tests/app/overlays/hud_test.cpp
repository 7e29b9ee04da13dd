#include "app/overlays/hud.h"
#include "app/overlays/hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/game.h"
#include "platform/font.h"
#include "platform/painter.h"
#include "scene/mesh_object.h"
#include "scene/world_object.h"
#include "support/box_objects.h"
#include "support/draw_capture.h"

namespace {

class HudTest : public ::testing::Test {
 protected:
  DrawCapture capture;
  std::unique_ptr<Game> game = std::make_unique<Game>();

  void SetUp() override {
    createHud(*game);
    platform::setDepthTest(true);  // as the 3D scene leaves it
  }

  std::string textOf(const CapturedDraw& draw) const { return ::textOf(draw, *game->hudFont); }
};

}  // namespace

TEST_F(HudTest, LoadsTheFourSizesAndKeepsTwentyFour) {
  ASSERT_NE(game->hudPainter, nullptr);
  ASSERT_NE(game->hudFont, nullptr);
  EXPECT_EQ(game->hudFont->size, 24.0f);
  EXPECT_EQ(game->hudFont->baseName, "Data/Fonts/arial");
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
  WorldObject table(support::boxObject({}), nullptr, nullptr, {}, 0, 0, 0, false);
  WorldObject fridge(support::boxObject({}), support::boxObject({}), support::boxObject({}), {}, 0, 0, 0, false);
  WorldObject pizza(support::boxObject({}), nullptr, nullptr, {}, 0, 0, 0, true);
  EXPECT_EQ(crosshairColor(nullptr), 0xFFFFFFFFu);
  EXPECT_EQ(crosshairColor(&pizza), 0xFFFF0000u);
  EXPECT_EQ(crosshairColor(&table), 0xFF00FF00u);
  EXPECT_EQ(crosshairColor(&fridge), 0xFF0000FFu);
}

TEST_F(HudTest, CrosshairBarsAreDrawnBeforeTheTextWithoutDepthTest) {
  WorldObject fridge(support::boxObject({}), support::boxObject({}), nullptr, {}, 0, 0, 0, false);
  game->scene.pickedObject = &fridge;
  drawHud(*game);
  game->scene.pickedObject = nullptr;

  ASSERT_EQ(capture.draws.size(), 2u);
  const CapturedDraw& bars = capture.draws[0];
  ASSERT_EQ(bars.floatsPerVertex, 7);
  ASSERT_EQ(bars.indexCount, 5 * 4 * 6);
  EXPECT_FALSE(bars.depthTest);
  // Each outline's four bars with stroke 1: top, left, bottom, right; around the frame's centre.
  const float cx = platform::kLogicalFrame.width / 2, cy = platform::kLogicalFrame.height / 2;
  const float outlines[5][4] = {{cx - 1, cy - 1, 2, 2},  {cx + 8, cy - 1, 8, 2},  {cx - 16, cy - 1, 8, 2},
                                {cx - 1, cy + 8, 2, 8},  {cx - 1, cy - 16, 2, 8}};
  for (int o = 0; o < 5; ++o) {
    const float x = outlines[o][0], y = outlines[o][1], w = outlines[o][2], h = outlines[o][3];
    const float bars4[4][4] = {{x - 0.5f, y - 0.5f, x + w + 0.5f, y + 0.5f},
                               {x - 0.5f, y - 0.5f, x + 0.5f, y + h + 0.5f},
                               {x - 0.5f, y + h - 0.5f, x + w + 0.5f, y + h + 0.5f},
                               {x + w - 0.5f, y - 0.5f, x + w + 0.5f, y + h + 0.5f}};
    for (int b = 0; b < 4; ++b) {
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
  EXPECT_NE(std::find(std::begin(text.textures), std::end(text.textures), game->hudFont->atlas), std::end(text.textures));
  const float* first = text.vertex(1);
  EXPECT_EQ(first[5], 0.0f);  // opaque black
  EXPECT_EQ(first[6], 0.0f);
  EXPECT_EQ(first[7], 0.0f);
  EXPECT_EQ(first[8], 1.0f);
}

TEST_F(HudTest, CounterShowsThePizzasLeft) {
  const struct {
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
  EXPECT_EQ(topLeft[0], std::floor(10 + y.xoff + 0.5f));
  EXPECT_EQ(topLeft[1], std::floor(10 + y.yoff + 0.5f));
}

TEST_F(HudTest, NothingUnderTheCrosshairIsWhite) {
  drawHud(*game);
  ASSERT_FALSE(capture.draws.empty());
  const float* v = capture.draws[0].vertex(0);
  for (int i = 3; i < 7; ++i) EXPECT_EQ(v[i], 1.0f);
}
