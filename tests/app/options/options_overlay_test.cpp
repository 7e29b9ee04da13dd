// The options screen drawn by the game's painter: every page, with a rebind awaited, a notice and
// a message, within the logical frame, its rows' labels and the footer written in its fonts.
#include "app/options/options_overlay.h"

#include <gtest/gtest.h>

#include "app/options/options_input.h"
#include "app/settings/player_settings.h"
#include "platform/logical_frame.h"
#include "platform/painter.h"
#include "support/device_play.h"
#include "support/draw_capture.h"
#include "support/game_fixture.h"

namespace {

using platform::kLogicalFrame;

class OptionsOverlayTest : public GameTest {};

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
    openOptions(screen);
    screen.page = static_cast<SettingsPage>(page);
    OptionsRow rows[OptionsScreen::kMaxRows];
    const int count = optionsRows(screen.page, rows);
    for (bool waiting : {false, true}) {
      SCOPED_TRACE(std::to_string(page) + (waiting ? " waiting" : ""));
      screen.waitingForInput = waiting;
      std::snprintf(screen.notice, sizeof screen.notice, "Swapped: Pause the ants on R, Take every pizza away on P.");
      DrawCapture capture;
      drawOptions(*game->hudPainter, fonts, screen, settings, kSettingsNotSavedMessage);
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

}  // namespace
