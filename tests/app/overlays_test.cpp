// The overlays: the keys that toggle them, the hint's time, the statistics' figures and what
// the panels draw.
#include "app/overlays.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/frame_stats.h"
#include "platform/keys.h"
#include "platform/painter.h"
#include "support/draw_capture.h"
#include "support/game_fixture.h"

namespace {

using platform::headless::recorder;

class OverlaysTest : public GameTest {
 protected:
  // Draws of the painter's text program in the last presented frame.
  int textDraws() const {
    int n = 0;
    for (const auto& draw : recorder().lastFrame)
      if (draw.pipeline && draw.vertexBufferCount == 1 && draw.vertexBuffers[0]->stride() == 9 * 4) ++n;
    return n;
  }
  int paintedDraws() const {
    int n = 0;
    for (const auto& draw : recorder().lastFrame) n += draw.pipeline && !draw.depthTest;
    return n;
  }
};

}  // namespace

TEST(Hint, ShowsTenSecondsThenFadesWithinOne) {
  const struct {
    double time;
    float opacity;
  } cases[] = {{0, 1}, {5, 1}, {10, 1}, {10.25, 0.75f}, {10.5, 0.5f}, {11, 0}, {11.5, 0}, {3600, 0}};
  for (const auto& c : cases) EXPECT_NEAR(hintOpacity(c.time), c.opacity, 1e-6f) << c.time;
}

TEST_F(OverlaysTest, KeysToggleTheirOverlaysAndNothingElse) {
  frame();
  const Vec3 camera = game->cameraPos;
  const struct {
    int key;
    bool Overlays::*flag;
  } cases[] = {{platform::key::F1, &Overlays::help}, {platform::key::F3, &Overlays::statistics}};
  for (const auto& c : cases) {
    EXPECT_FALSE(game->overlays.*c.flag);
    onKeyDown(*game, c.key);
    EXPECT_TRUE(game->overlays.*c.flag);
    onKeyUp(*game, c.key);
    EXPECT_TRUE(game->overlays.*c.flag) << "a key-up does not toggle back";
    onKeyDown(*game, c.key);
    EXPECT_FALSE(game->overlays.*c.flag);
  }
  onKeyDown(*game, platform::key::P);
  EXPECT_TRUE(game->paused);
  onKeyDown(*game, platform::key::P);
  EXPECT_FALSE(game->paused);
  EXPECT_EQ(game->cameraPos, camera);
}

// Past the hint, with every overlay off, the frame draws what it drew before the overlays
// existed: the HUD's bars and its text, nothing after them.
TEST_F(OverlaysTest, OffTheyDrawNothingAndTheHintShowsOnlyAtTheStart) {
  frame();
  const int withHint = paintedDraws();
  EXPECT_EQ(textDraws(), 2) << "the counter, then the hint";
  for (int i = 0; i < 12; ++i) frame(1.0);
  EXPECT_EQ(textDraws(), 1) << "only the counter after 11 s";
  EXPECT_EQ(paintedDraws(), withHint - 2);
}

TEST_F(OverlaysTest, PanelsAndPausedLineDrawOverTheHud) {
  for (int i = 0; i < 12; ++i) frame(1.0);
  const int plain = paintedDraws();
  onKeyDown(*game, platform::key::F3);
  frame();
  EXPECT_GT(paintedDraws(), plain + 2) << "the panel, its graph and its text";
  onKeyDown(*game, platform::key::F3);
  onKeyDown(*game, platform::key::F1);
  frame();
  EXPECT_GT(paintedDraws(), plain + 2) << "the help panel and its text";
  onKeyDown(*game, platform::key::F1);
  onKeyDown(*game, platform::key::P);
  frame();
  EXPECT_EQ(textDraws(), 2) << "the counter, then \"Paused\"";
}

// The figures from a scripted clock: frame times from the presents, the game's own CPU time of
// each part from the counter read around it.
TEST_F(OverlaysTest, StatisticsFiguresFollowTheClock) {
  platform::resetFrameStatistics();
  for (int i = 0; i < 100; ++i) frame(0.020);
  frame(0.100);
  StatisticsFigures f = statisticsFigures(*game, platform::frameStatistics());
  EXPECT_NEAR(f.maxMs, 100.0f, 1e-3f);
  EXPECT_NEAR(f.lastMs, 100.0f, 1e-3f);
  EXPECT_NEAR(f.meanMs, (99 * 20.0f + 100.0f) / 100, 1e-2f);
  EXPECT_NEAR(f.framesPerSecond, 46.0f, 0.5f) << "the 100 ms frame and 45 of 20 ms in the last second";

  // Every read of the counter one millisecond later: the update spans three reads (its start,
  // the clock, the end of the clear), pick and colony one each, the draws three (the clear, the
  // scene before the colony, the ants, HUD and overlays after it).
  platform::headless::setCounterStepPerRead(1'000'000);
  frame();
  platform::headless::setCounterStepPerRead(0);
  f = statisticsFigures(*game, platform::frameStatistics());
  EXPECT_NEAR(f.cpu.update, 3.0f, 1e-4f);
  EXPECT_NEAR(f.cpu.pick, 1.0f, 1e-4f);
  EXPECT_NEAR(f.cpu.colony, 1.0f, 1e-4f);
  EXPECT_NEAR(f.cpu.draw, 3.0f, 1e-4f);
  EXPECT_NEAR(f.cpu.total(), 8.0f, 1e-4f);

  Colony& colony = game->colony;
  for (Ant& ant : colony.ants) ant.dead = false, ant.mode = AntMode::Walking;
  colony.ants[0].mode = colony.ants[1].mode = AntMode::Climbing;
  colony.ants[2].mode = AntMode::Descending;
  colony.ants[3].dead = colony.ants[4].dead = colony.ants[5].dead = true;
  colony.ants[5].mode = AntMode::Climbing;  // a dead ant counts as dead, whatever its mode
  colony.deadAntCount = 17;
  game->scene.pizzaCount = 4;
  f = statisticsFigures(*game, platform::frameStatistics());
  EXPECT_EQ(f.walking, kAntCount - 6);
  EXPECT_EQ(f.climbing, 2);
  EXPECT_EQ(f.descending, 1);
  EXPECT_EQ(f.dead, 3);
  EXPECT_EQ(f.deaths, 17);
  EXPECT_EQ(f.pizzas, 4);
  EXPECT_EQ(f.x, game->cameraPos.x);
  EXPECT_EQ(f.horizontal, game->horizontalAngle);
}

TEST(StatisticsText, EveryRowHasItsLabelAndValue) {
  StatisticsFigures f;
  f.framesPerSecond = 59.84f, f.meanMs = 16.71f, f.maxMs = 18.36f, f.lastMs = 16.9f;
  f.cpu = {0.012f, 0.02f, 0.118f, 0.061f};
  f.walking = 312, f.climbing = 80, f.descending = 100, f.dead = 8, f.deaths = 12, f.pizzas = 2;
  f.x = -5.5f, f.y = 6, f.z = 10, f.horizontal = -3.8955750f, f.vertical = -0.5f;
  char values[Overlays::kRows][Overlays::kValueBytes];
  formatStatistics(f, values);
  const char* expected[Overlays::kRows] = {
      "59.8", "16.7 / 18.4 ms", "0.21 / 16.9 ms", "0.01 / 0.02 ms", "0.12 / 0.06 ms",
      "312 / 80", "100 / 8", "12 / 2", "-5.50  6.00  10.00", "-3.896 / -0.500",
  };
  for (int row = 0; row < Overlays::kRows; ++row) {
    EXPECT_STREQ(values[row], expected[row]) << kStatisticsLabels[row];
    EXPECT_GT(std::strlen(kStatisticsLabels[row]), 0u);
  }
}

// The graph: one bar per kept frame time, newest at the right, 64 pixels for 33.4 ms.
TEST_F(OverlaysTest, GraphBarsFollowTheFrameTimes) {
  for (int i = 0; i < 12; ++i) frame(1.0);
  platform::resetFrameStatistics();
  frame();  // the first present of the new count
  for (int i = 0; i < 10; ++i) frame(0.00835);
  frame(0.0334);
  onKeyDown(*game, platform::key::F3);
  DrawCapture capture;
  frame(0.0167);
  // Bars are the rectangles one pixel wide; the last is the newest frame.
  std::vector<float> heights;
  for (const CapturedDraw& draw : capture.draws) {
    if (draw.floatsPerVertex != 7) continue;
    for (int q = 0; q < draw.indexCount / 6; ++q) {
      const float* bottomLeft = draw.vertex(4 * q);
      const float* topRight = draw.vertex(4 * q + 2);
      if (topRight[0] - bottomLeft[0] == 1.0f && bottomLeft[1] - topRight[1] > 0) heights.push_back(bottomLeft[1] - topRight[1]);
    }
  }
  // The 1 ms of the first present and ten quarter frames, the full one, then this frame's, which
  // was noted before this frame's present: the panel shows the frames before it.
  ASSERT_GE(heights.size(), 11u);
  EXPECT_NEAR(heights.back(), 64.0f, 0.01f);
  EXPECT_NEAR(heights[heights.size() - 2], 16.0f, 0.01f);
}
