// The overlays: the keys that toggle them, the hint's time, the statistics' figures and what
// the panels draw.
#include "app/overlays/draw_overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/overlays/overlay_layout.h"
#include "app/pizzas.h"
#include "platform/font.h"
#include "platform/frame_stats.h"
#include "platform/keys.h"
#include "platform/logical_frame.h"
#include "platform/painter.h"
#include "support/draw_capture.h"
#include "support/game_fixture.h"
#include "support/send_input.h"
#include "tavrelle_version.h"

namespace {

using platform::headless::recorder;

// A filled rectangle of the painter's shape program, in screen pixels, with its colour's alpha.
struct Rect {
  float left, top, right, bottom, alpha;
};

class OverlaysTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    findPainterPrograms();
    capture = std::make_unique<DrawCapture>();
  }

  // The game's painter draws a rectangle, then a string, before the first frame: the pipelines
  // it draws them with are its shape and its text program. Those draws are then forgotten.
  void findPainterPrograms() {
    std::vector<platform::headless::DrawRecord>& draws = recorder().draws;
    const size_t before = draws.size();
    platform::Painter& painter = *game->hudPainter;
    painter.begin();
    painter.fillRect(0, 0, 1, 1);
    painter.end();
    painter.begin();
    painter.setFont(game->hudFont);
    painter.drawString("A", 0, 0);
    painter.end();
    ASSERT_EQ(draws.size(), before + 2);
    shapeProgram = draws[before].pipeline;
    textProgram = draws[before + 1].pipeline;
    ASSERT_NE(shapeProgram, textProgram);
    draws.resize(before);
  }

  // Draws of the painter's text program in the last presented frame.
  int textDraws() const {
    int n = 0;
    for (const auto& draw : recorder().lastFrame) n += draw.pipeline == textProgram;
    return n;
  }
  int paintedDraws() const {
    int n = 0;
    for (const auto& draw : recorder().lastFrame) n += draw.pipeline && !draw.depthTest;
    return n;
  }

  // One frame, keeping what each of its draws drew.
  void capturedFrame(double seconds = 1.0 / 60.0) {
    capture->draws.clear();
    frame(seconds);
  }
  // The strings of the captured frame's text draws, in drawing order, each read in the font
  // whose atlas it binds.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const CapturedDraw& draw : capture->draws) {
      if (draw.pipeline != textProgram) continue;
      for (const platform::Font* font : {game->smallFont, game->hudFont, game->titleFont})
        if (std::find(std::begin(draw.textures), std::end(draw.textures), font->atlas) != std::end(draw.textures))
          out.push_back(textOf(draw, *font));
    }
    return out;
  }
  // Whether the frame's text shows `text`; a batch of the painter holds 99 glyphs, so a long
  // string may span two draws.
  bool shows(const std::string& text) const {
    std::string all;
    for (const std::string& drawn : texts()) all += drawn;
    return all.find(text) != std::string::npos;
  }
  std::vector<Rect> rects() const {
    std::vector<Rect> out;
    for (const CapturedDraw& draw : capture->draws) {
      if (draw.pipeline != shapeProgram) continue;
      for (int q = 0; q < draw.indexCount / 6; ++q) {
        const float* topLeft = draw.vertex(4 * q + 1);
        const float* bottomRight = draw.vertex(4 * q + 3);
        out.push_back({topLeft[0], topLeft[1], bottomRight[0], bottomRight[1], topLeft[6]});
      }
    }
    return out;
  }
  // A filled rectangle at (x, y) of this size, among the captured frame's.
  bool fills(float x, float y, float width, float height) const {
    for (const Rect& r : rects())
      if (r.left == x && r.top == y && r.right == x + width && r.bottom == y + height) return true;
    return false;
  }

  const platform::Pipeline* shapeProgram = nullptr;
  const platform::Pipeline* textProgram = nullptr;
  std::unique_ptr<DrawCapture> capture;
};

}  // namespace

TEST(Notice, ShowsThreeSecondsThenFadesWithinHalfOne) {
  Notice notice;
  EXPECT_EQ(noticeOpacity(notice, 0), 0.0f) << "none before the first";
  notice.shownAt = 20;
  const struct {
    double time;
    float opacity;
  } cases[] = {{19.9, 0}, {20, 1}, {21.5, 1}, {23, 1}, {23.25, 0.5f}, {23.5, 0}, {100, 0}};
  for (const auto& c : cases) EXPECT_NEAR(noticeOpacity(notice, c.time), c.opacity, 1e-6f) << c.time;
}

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
    keyDown(*game, c.key);
    EXPECT_TRUE(game->overlays.*c.flag);
    keyUp(*game, c.key);
    EXPECT_TRUE(game->overlays.*c.flag) << "a key-up does not toggle back";
    keyDown(*game, c.key);
    EXPECT_FALSE(game->overlays.*c.flag);
  }
  keyDown(*game, platform::key::P);
  EXPECT_TRUE(game->paused);
  keyDown(*game, platform::key::P);
  EXPECT_FALSE(game->paused);
  EXPECT_EQ(game->cameraPos, camera);
}

// Past the hint, with every overlay off, the frame draws what it drew before the overlays
// existed: the HUD's bars and its text, nothing after them.
// Before any input, the hint speaks of the hands the platform expects: a touch screen's, a pad's
// that is connected (by its family's labels where the platform tells the family); the first
// input of other hands speaks of those.
TEST_F(OverlaysTest, TheFirstHintSpeaksOfTheHandsExpected) {
  namespace headless = platform::headless;
  using platform::gamepad::PadFamily;
  const struct {
    bool touchScreen;
    int pads;
    PadFamily family;
    const char* hint;
    const char* helpLine;  // of the pad's help, when a pad is expected
  } cases[] = {{false, 0, PadFamily::Unknown, "F1 controls", nullptr},
               {true, 0, PadFamily::Unknown, "Tap Controls for help", nullptr},
               {false, 1, PadFamily::Unknown, "Back controls", "RB, LB"},
               {false, 1, PadFamily::PlayStation, "Share controls", "R1, L1"},
               {false, 1, PadFamily::Xbox, "View controls", "Xbox button"},
               {false, 1, PadFamily::Nintendo, "Minus controls", "ZR"},
               {true, 1, PadFamily::Unknown, "Tap Controls for help", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hint);
    game->handsSeen = false;  // as at the start
    headless::setTouchScreen(c.touchScreen);
    headless::setConnectedPads({.count = c.pads, .family = c.family});
    capturedFrame();
    EXPECT_TRUE(shows(c.hint));
    if (c.helpLine) {
      game->overlays.help = true;
      capturedFrame();
      EXPECT_TRUE(shows(c.helpLine)) << "the pad's help by its labels";
      game->overlays.help = false;
    }
    keyDown(*game, platform::key::W);
    capturedFrame();
    EXPECT_TRUE(shows("F1 controls")) << "a key pressed: the keyboard's";
  }
  headless::setTouchScreen(false);
  headless::setConnectedPads({});
}

TEST_F(OverlaysTest, OffTheyDrawNothingAndTheHintShowsOnlyAtTheStart) {
  capturedFrame();
  const int withHint = paintedDraws();
  EXPECT_EQ(textDraws(), 2) << "the counter, then the hint";
  EXPECT_EQ(texts(), (std::vector<std::string>{"You have 6 pizza", "F1 controls"}));
  // The hint's panel reaches 6 pixels beside its text and 2 above it.
  const float hintWidth = platform::textWidth(*game->hudFont, "F1 controls");
  EXPECT_TRUE(fills(overlay::kHintX - 6, overlay::kHintY - 2, hintWidth + 12, 28));
  for (int i = 0; i < 11; ++i) frame(1.0);
  capturedFrame(1.0);
  EXPECT_EQ(textDraws(), 1) << "only the counter after 11 s";
  EXPECT_EQ(texts(), (std::vector<std::string>{"You have 6 pizza"}));
  EXPECT_EQ(paintedDraws(), withHint - 2);
  EXPECT_EQ(rects().size(), 5u * 4) << "the crosshair's five outlines, four bars each, and nothing else";
}

TEST_F(OverlaysTest, PanelsAndPausedLineDrawOverTheHud) {
  for (int i = 0; i < 12; ++i) frame(1.0);
  const int plain = paintedDraws();
  keyDown(*game, platform::key::F3);
  capturedFrame();
  EXPECT_GT(paintedDraws(), plain + 2) << "the panel, its graph and its text";
  // The statistics panel top-right, its title, every label and the graph's refresh line.
  const std::vector<Rect> shapes = rects();
  const auto panel = std::find_if(shapes.begin(), shapes.end(), [](const Rect& r) {
    return r.left == overlay::kStatsPanelX && r.top == overlay::statsPanelY(false) &&
           r.right == overlay::kStatsPanelX + overlay::kStatsPanelWidth;
  });
  ASSERT_NE(panel, shapes.end());
  EXPECT_GT(panel->bottom, panel->top + 200);
  EXPECT_TRUE(shows("Frame statistics"));
  for (const char* label : kStatisticsLabels) EXPECT_TRUE(shows(label)) << label;
  EXPECT_TRUE(shows("16.7 ms"));
  EXPECT_FALSE(shows("Controls"));

  keyDown(*game, platform::key::F3);
  keyDown(*game, platform::key::F1);
  capturedFrame();
  EXPECT_GT(paintedDraws(), plain + 2) << "the help panel and its text";
  // The help panel in the middle of the frame when nothing else shows, its title and last line.
  const float frameCentre = platform::kLogicalFrame.width / 2.0f;
  const std::vector<Rect> helpShapes = rects();
  EXPECT_TRUE(std::any_of(helpShapes.begin(), helpShapes.end(), [&](const Rect& r) {
    return r.right - r.left == 560 && (r.left + r.right) / 2 == frameCentre;
  }));
  EXPECT_TRUE(shows("Controls"));
  EXPECT_TRUE(shows("Press F1 again to close"));
  EXPECT_TRUE(shows(std::string("Tavrelle ") + kTavrelleVersion)) << "the version at the top right";
  for (const char* words : {"white: nothing", "green: a surface", "red: a pizza", "blue: a door"})
    EXPECT_TRUE(shows(words)) << "the crosshair's legend: " << words;
  EXPECT_FALSE(shows("Frame statistics"));

  keyDown(*game, platform::key::F1);
  keyDown(*game, platform::key::P);
  capturedFrame();
  EXPECT_EQ(textDraws(), 2) << "the counter, then \"Paused\"";
  EXPECT_EQ(texts(), (std::vector<std::string>{"You have 6 pizza", "Paused"}));
  const CapturedDraw& paused = *std::find_if(capture->draws.rbegin(), capture->draws.rend(),
                                             [&](const CapturedDraw& d) { return d.pipeline == textProgram; });
  const platform::FontGlyph& p = game->hudFont->glyphs['P' - platform::Font::kFirstCode];
  EXPECT_EQ(paused.vertex(1)[0], std::floor(overlay::kPausedX + p.xoff + 0.5f));
  EXPECT_EQ(paused.vertex(1)[1], std::floor(overlay::kPausedY + p.yoff + 0.5f));
}

// What the actions that the picture does not answer say: L its camera values, a seventh pizza
// that none is left, a setting that cannot be kept that it holds for this run only. Each line
// shows three seconds, fading, on a panel above the hint, clear of the counter and the crosshair.
TEST_F(OverlaysTest, NoticesSayWhatTheActionsDidAndFade) {
  for (int i = 0; i < 12; ++i) frame(1.0);  // past the hint
  const struct {
    const char* name;
    std::function<void()> act;
    std::string text;
  } cases[] = {
      {"L", [&] { keyDown(*game, platform::key::L); },
       "Camera -5.50 6.00 10.00, angles -3.896 -0.500"},
      {"a seventh pizza",
       [&] {
         for (int i = 0; i < kMaxPizzas; ++i)
           placePizza(game->scene, game->colony.scentField, {40.0f + i, 0, 0}, {0, 1, 0},
                      game->render.meshVertexStructure);
         mousePress(*game, 0);
         removeAllPizzas(game->scene, game->colony.scentField);
       },
       kNoPizzaLeft},
      {"settings not saved",
       [&] {
         game->settings.kept = true;
         platform::headless::setSettingsSaving(false);
         keyDown(*game, platform::key::O);
         keyDown(*game, platform::key::Right);  // the first row, the mouse's sensitivity
         keyDown(*game, platform::key::O);
         game->settings.kept = false;
       },
       kSettingsNotSaved},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ(std::string(game->overlays.notice.text), c.text);
    capturedFrame(1.0);
    EXPECT_TRUE(shows(c.text));
    const float width = platform::textWidth(*game->hudFont, c.text.c_str());
    EXPECT_TRUE(fills(overlay::kHintX - 6, overlay::kHintY - 40, width + 12, 28)) << "its panel, above the hint's";
    capturedFrame(1.9);
    EXPECT_TRUE(shows(c.text)) << "2.9 s on";
    capturedFrame(0.35);
    EXPECT_TRUE(shows(c.text)) << "3.25 s on, fading";
    capturedFrame(0.35);
    EXPECT_FALSE(shows(c.text)) << "3.6 s on, it has faded";
    capturedFrame(1.0);
    EXPECT_EQ(textDraws(), 1) << "the counter alone again";
  }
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
  keyDown(*game, platform::key::F3);
  capturedFrame(0.0167);
  // Bars are the rectangles one pixel wide; the last is the newest frame.
  std::vector<float> heights;
  for (const Rect& r : rects())
    if (r.right - r.left == 1.0f && r.bottom - r.top > 0) heights.push_back(r.bottom - r.top);
  // The 1 ms of the first present and ten quarter frames, the full one, then this frame's, which
  // was noted before this frame's present: the panel shows the frames before it.
  ASSERT_GE(heights.size(), 11u);
  EXPECT_NEAR(heights.back(), 64.0f, 0.01f);
  EXPECT_NEAR(heights[heights.size() - 2], 16.0f, 0.01f);
}
