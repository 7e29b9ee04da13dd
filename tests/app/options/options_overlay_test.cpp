// The options screen drawn by the game's painter: every page, with a rebind awaited, a notice and
// a message, within the logical frame, its rows' labels and the footer written in its fonts.
#include "app/options/options_overlay.h"

#include <gtest/gtest.h>

#include <string>

#include "app/options/options_input.h"
#include "app/settings/player_settings.h"
#include "platform/logical_frame.h"
#include "platform/painter.h"
#include "platform/font.h"
#include "support/device_play.h"
#include "support/draw_capture.h"
#include "support/game_fixture.h"

namespace {

using platform::kLogicalFrame;

class OptionsOverlayTest : public GameTest {
 protected:
  // The screen opened on a page; the page's rows, and their count.
  static int openOnPage(int page, OptionsScreen& screen, std::span<OptionsRow> rows) {
    openOptions(screen);
    screen.page = static_cast<SettingsPage>(page);
    return optionsRows(screen.page, rows);
  }
};

// Everything the screen draws: every corner of every quad inside the frame, and what each font wrote.
struct Drawn {
  bool inside = true;
  std::string rows, small;
};
Drawn drawnOf(const DrawCapture& capture, const OptionsFonts& fonts) {
  Drawn drawn;
  for (const CapturedDraw& draw : capture.draws) {
    for (int v = 0; v < static_cast<int>(draw.vertices.size()) / draw.floatsPerVertex; ++v) {
      const float x = draw.vertex(v)[0], y = draw.vertex(v)[1];
      drawn.inside &= x >= 0 && x <= kLogicalFrame.width && y >= 0 && y <= kLogicalFrame.height;
    }
  }
  drawn.rows = textsDrawnWith(capture, *fonts.rows);
  drawn.small = textsDrawnWith(capture, *fonts.small);
  return drawn;
}

TEST_F(OptionsOverlayTest, EveryPageDrawsItsPanelAndTextWithinTheFrame) {
  const OptionsFonts fonts{game->hudFont, game->smallFont, game->titleFont};
  Settings settings;
  for (int page = 0; page < kSettingsPageCount; ++page) {
    OptionsScreen screen;
    OptionsRow rows[OptionsScreen::kMaxRows];
    const int count = openOnPage(page, screen, rows);
    for (bool waiting : {false, true}) {
      SCOPED_TRACE(std::to_string(page) + (waiting ? " waiting" : ""));
      screen.waitingForInput = waiting;
      std::snprintf(screen.notice, sizeof screen.notice, "Swapped: Pause the ants on R, Take every pizza away on P.");
      DrawCapture capture;
      drawOptions(*game->hudPainter, fonts, screen, settings, kSettingsNotSavedMessage, {.count = 1});
      // The shapes, then the small text, the rows' text and the title: one flush each at least.
      EXPECT_GE(capture.draws.size(), 4u);
      const Drawn drawn = drawnOf(capture, fonts);
      EXPECT_TRUE(drawn.inside) << "a quad reaches outside the " << kLogicalFrame.width << " x " << kLogicalFrame.height << " frame";
      for (int i = 0; i < count; ++i) {
        OptionsLine line;
        optionsLine(screen, settings, rows[i], i == screen.focus, line);
        EXPECT_NE(drawn.rows.find(line.label), std::string::npos) << line.label << " in " << drawn.rows;
      }
      EXPECT_NE(drawn.small.find(optionsKeysHint()), std::string::npos) << drawn.small;
    }
  }
}

// Under the rows, the focused row says what it does, within the panel's width; a pad's page says
// so when no pad is connected; the reset's question speaks of the hands in use.
TEST_F(OptionsOverlayTest, TheFocusedRowExplainsItselfAndThePadPagesSayWhenNoPadIsThere) {
  const OptionsFonts fonts{game->hudFont, game->smallFont, game->titleFont};
  const Settings settings;
  for (int page = 0; page < kSettingsPageCount; ++page) {
    OptionsScreen screen;
    OptionsRow rows[OptionsScreen::kMaxRows];
    const int count = openOnPage(page, screen, rows);
    Device device = Device::KeyboardMouse;
    const bool padPage = screen.page == SettingsPage::Pads ||
                         (bindingDevice(screen.page, device) && device == Device::Gamepad);
    for (int pads : {0, 1}) {
      for (screen.focus = 0; screen.focus < count; ++screen.focus) {
        SCOPED_TRACE(std::to_string(page) + " row " + std::to_string(screen.focus) + " pads " + std::to_string(pads));
        DrawCapture capture;
        drawOptions(*game->hudPainter, fonts, screen, settings, "", {.count = pads});
        const Drawn drawn = drawnOf(capture, fonts);
        EXPECT_TRUE(drawn.inside);
        const std::string& small = drawn.small;
        const std::string description = rowDescription(rows[screen.focus], screen.page);
        EXPECT_FALSE(description.empty());
        EXPECT_LE(platform::textWidth(*game->smallFont, description.c_str()), 640 - 2 * 36) << description;
        EXPECT_NE(small.find(description), std::string::npos) << description << " in " << small;
        EXPECT_EQ(small.find("No pad is connected") != std::string::npos, padPage && pads == 0);
      }
    }
  }
  // The hints of each hand, and the reset's question in its words.
  OptionsScreen screen;
  openOptions(screen);
  OptionsRow lookRows[OptionsScreen::kMaxRows];
  const int lookCount = optionsRows(screen.page, lookRows);
  for (const auto& [hands, words] : {std::pair{Device::KeyboardMouse, "Press Enter again to reset"},
                                     std::pair{Device::Gamepad, "Press A again to reset"},
                                     std::pair{Device::Touch, "Tap again to reset"}}) {
    Settings changed;
    openOptions(screen);
    screen.device = hands;
    screen.focus = lookCount - 1;  // reset everything
    EXPECT_FALSE(optionsCommand(screen, changed, OptionsCommand::Accept));
    EXPECT_STREQ(screen.notice, words);
  }
}

}  // namespace
