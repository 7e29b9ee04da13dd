// The options screen drawn by the game's painter: every page, with a rebind awaited, a notice and
// a message, within the logical frame.
#include "app/options/options_overlay.h"

#include <gtest/gtest.h>

#include "app/settings/player_settings.h"
#include "platform/painter.h"
#include "support/game_fixture.h"

namespace {

using platform::headless::recorder;

class OptionsOverlayTest : public GameTest {};

TEST_F(OptionsOverlayTest, EveryPageDrawsItsPanelAndText) {
  const OptionsFonts fonts{game->hudFont, game->smallFont, game->titleFont};
  Settings settings;
  for (int page = 0; page < kSettingsPageCount; ++page) {
    OptionsScreen screen;
    openOptions(screen);
    screen.page = static_cast<SettingsPage>(page);
    for (bool waiting : {false, true}) {
      SCOPED_TRACE(std::to_string(page) + (waiting ? " waiting" : ""));
      screen.waitingForInput = waiting;
      std::snprintf(screen.notice, sizeof screen.notice, "Swapped: Pause the ants on R, Take every pizza away on P.");
      recorder().draws.clear();
      drawOptions(*game->hudPainter, fonts, screen, settings, kSettingsNotSavedMessage);
      // The shapes, then the small text, the rows' text and the title: one flush each at least.
      EXPECT_GE(recorder().draws.size(), 4u);
    }
  }
}

}  // namespace
