#pragma once
// The options screen drawn over the picture with the HUD's painter, as the controls help is:
// the same on the desktop, in the browser and on a phone. Draws without allocating.
#include "app/options/options_screen.h"
#include "platform/gamepad.h"

namespace platform {
class Painter;
struct Font;
struct MenuRow;
}  // namespace platform

struct OptionsFonts {
  platform::Font* rows;   // the HUD's 24
  platform::Font* small;  // 14: the pages, the notice, the keys' hints
  platform::Font* title;  // 34
};

// The page's tabs, its rows with the focus marked, what the focused row does, the notice of the
// last change (on a pad's page without a pad, that none is connected) and `message` (that the
// settings could not all be read, or cannot be saved; "" for none), and how the hands in use
// work it.
void drawOptions(platform::Painter& painter, const OptionsFonts& fonts, const OptionsScreen& screen,
                 const Settings& settings, const char* message, platform::gamepad::ConnectedPads pads);

// What lies at a point of the logical frame on the screen as drawn: a page's tab, a row, or
// nothing. On a row's value, `side` is -1 on its left half and +1 on its right half (less and
// more of a number); 0 elsewhere on the row.
struct OptionsSpot {
  enum class Kind { Nothing, Page, Row } kind = Kind::Nothing;
  int index = 0;  // the page or the row
  int side = 0;
};
OptionsSpot optionsSpotAt(const platform::Font& small, const OptionsScreen& screen, float x, float y);

// The open page's rows as drawn, for the platform (platform/menu_rows.h); their count.
int optionsMenuRows(const OptionsScreen& screen, const Settings& settings,
                    std::span<platform::MenuRow, OptionsScreen::kMaxRows> out);
