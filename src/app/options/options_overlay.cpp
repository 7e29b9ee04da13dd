// Every rectangle first, then the text of one font after the other, as the other overlays do.
#include "app/options/options_overlay.h"

#include <cstdio>

#include "app/options/options_input.h"
#include <algorithm>

#include "app/overlays/overlay_layout.h"
#include "app/overlays/overlay_style.h"
#include "platform/font.h"
#include "platform/menu_rows.h"
#include "platform/painter.h"

namespace {

constexpr int kWidth = 640;
constexpr int kTitleHeight = 58;
constexpr int kTabsHeight = 30;
constexpr int kRowHeight = 27;  // where the frame has room for the page's rows
constexpr int kFootHeight = 90;  // the focused row's description, the notice, the message, the keys' hint
constexpr int kLabelX = 36, kValueX = 340, kTabGap = 26;
constexpr uint32_t kFocus = 0x50FFD27A;
constexpr uint32_t kNotice = 0xFFFFD27A;
constexpr const char* kNoPad = "No pad is connected: these settings hold once one is.";

constexpr int kValueRight = kWidth - kLabelX;  // where a value's right half ends

// Where the panel of a page lies: it is as tall as its rows, which close up where the frame has
// no room for them at their height.
struct Layout {
  int count;
  float left, top, height, rowsTop, rowHeight;
};
// Measures the page by building its rows, which also fills `rows` for the caller. The drawing, the
// hit test and the platform's rows all take their places from here, so a change to the spacing
// reaches the three together.
Layout layoutOf(SettingsPage page, std::span<OptionsRow> rows) {
  Layout layout;
  layout.count = optionsRows(page, rows);
  const int room = overlay::kScreenHeight - 2 * overlay::kMargin - kTitleHeight - kTabsHeight - kFootHeight;
  // The division is in whole numbers, so rows lose the fraction instead of running past the room:
  // a room of 500 for 24 rows gives 20 each, 480 in all. The two reset rows end every page, so the
  // count is never zero.
  layout.rowHeight = std::min(kRowHeight, room / layout.count);
  layout.height = kTitleHeight + kTabsHeight + layout.count * layout.rowHeight + kFootHeight;
  layout.left = (overlay::kScreenWidth - kWidth) / 2;
  layout.top = (overlay::kScreenHeight - layout.height) / 2;
  layout.rowsTop = layout.top + kTitleHeight + kTabsHeight;
  return layout;
}

}  // namespace

// Rebuilds the layout of the drawing and tests the point against it, the tabs first and then the
// rows. `small` must be the font the tabs are drawn in, since their places come from adding up the
// widths of their titles.
OptionsSpot optionsSpotAt(const platform::Font& small, const OptionsScreen& screen, float x, float y) {
  OptionsRow rows[OptionsScreen::kMaxRows];
  const Layout layout = layoutOf(screen.page, rows);
  OptionsSpot spot;
  // The band of the tabs runs from 4 above their text to 4 above the first row's. Inside it the
  // answer is a tab or nothing, never a row.
  if (y >= layout.top + kTitleHeight - 4 && y < layout.rowsTop - 4) {
    float tabX = layout.left + kLabelX;
    for (int page = 0; page < kSettingsPageCount; ++page) {
      const float width = platform::textWidth(small, pageTitle(static_cast<SettingsPage>(page)));
      // Each tab takes half of the gap on either side, 13 units, so neighbouring tabs meet and
      // leave no dead strip between them.
      if (x >= tabX - kTabGap / 2 && x < tabX + width + kTabGap / 2) return {OptionsSpot::Kind::Page, page};
      tabX += width + kTabGap;
    }
    return spot;
  }
  // Rows start 2 units above their text, as the focus bar does. With rowsTop 100 and rows of 27, y
  // 125 gives 27 / 27 = 1, the second row, and y 124 still gives the first.
  const float row = (y - layout.rowsTop + 2) / layout.rowHeight;
  // The range is tested before the cast, which cuts towards zero: a point just above the first
  // row, at -0.5, would otherwise count as row 0.
  if (!(row >= 0 && row < layout.count) || x < layout.left || x >= layout.left + kWidth) return spot;
  spot = {OptionsSpot::Kind::Row, static_cast<int>(row)};
  const float valueLeft = layout.left + kValueX, valueRight = layout.left + kValueRight;
  // The value spans 340 to 604 from the panel's left, so its halves meet at 472: 471 gives -1 and
  // 472 gives +1.
  if (x >= valueLeft && x < valueRight) spot.side = x < (valueLeft + valueRight) / 2 ? -1 : 1;
  return spot;
}

void drawOptions(platform::Painter& painter, const OptionsFonts& fonts, const OptionsScreen& screen,
                 const Settings& settings, const char* message, platform::gamepad::ConnectedPads pads) {
  OptionsRow rows[OptionsScreen::kMaxRows];
  const Layout layout = layoutOf(screen.page, rows);
  const int count = layout.count;
  const float height = layout.height, left = layout.left, top = layout.top, rowsTop = layout.rowsTop;
  const float rowHeight = layout.rowHeight;
  Device device;
  // `device` starts without a value, so it is read only after bindingDevice has returned true.
  const bool padPage = screen.page == SettingsPage::Pads || (bindingDevice(screen.page, device) && device == Device::Gamepad);

  painter.begin();
  overlay::panel(painter, left, top, kWidth, height);
  painter.setColor(kFocus);
  painter.fillRect(left + kLabelX - 8, rowsTop + screen.focus * rowHeight - 2, kWidth - 2 * (kLabelX - 8), rowHeight);

  // Small text: the pages, the notice, the message, the keys
  painter.setFont(fonts.small);
  float x = left + kLabelX;
  for (int page = 0; page < kSettingsPageCount; ++page) {
    const char* title = pageTitle(static_cast<SettingsPage>(page));
    painter.setFontColor(page == static_cast<int>(screen.page) ? overlay::kTitle : overlay::kLabel);
    painter.drawString(title, x, top + kTitleHeight);
    x += platform::textWidth(*fonts.small, title) + kTabGap;
  }
  // Four lines of text hang from here, 20 apart: description, notice, message, hint. A further
  // line needs a larger kFootHeight.
  const float foot = rowsTop + count * rowHeight + 8;
  painter.setFontColor(overlay::kValue);
  painter.drawString(rowDescription(rows[std::clamp(screen.focus, 0, count - 1)], screen.page), left + kLabelX, foot);
  painter.setFontColor(kNotice);
  if (screen.notice[0]) painter.drawString(screen.notice, left + kLabelX, foot + 20);
  else if (padPage && pads.count == 0) painter.drawString(kNoPad, left + kLabelX, foot + 20);
  if (message && *message) painter.drawString(message, left + kLabelX, foot + 40);
  painter.setFontColor(overlay::kLabel);
  // The keyboard's hint from the screen's own commands; a pad's and a finger's by their words.
  const char* hint = screen.device == Device::KeyboardMouse ? optionsKeysHint() : handsWords(screen.device, pads.family).hint;
  painter.drawString(hint, left + kLabelX, foot + 60);

  // The rows
  painter.setFont(fonts.rows);
  for (int i = 0; i < count; ++i) {
    OptionsLine line;
    optionsLine(screen, settings, rows[i], i == screen.focus, line, pads.family);
    const float y = rowsTop + i * rowHeight;
    painter.setFontColor(line.focused ? overlay::kTitle : overlay::kValue);
    painter.drawString(line.label, left + kLabelX, y);
    painter.setFontColor(overlay::kValue);
    if (line.value[0]) painter.drawString(line.value, left + kValueX, y);
  }

  painter.setFont(fonts.title);
  painter.setFontColor(overlay::kValue);
  painter.drawString("Options", left + kLabelX, top + 12);
  painter.end();
}

int optionsMenuRows(const OptionsScreen& screen, const Settings& settings,
                    std::span<platform::MenuRow, OptionsScreen::kMaxRows> out) {
  OptionsRow rows[OptionsScreen::kMaxRows];
  const Layout layout = layoutOf(screen.page, rows);
  for (int i = 0; i < layout.count; ++i) {
    OptionsLine line;
    // Only the label is used, so the row is asked for as unfocused and the pads' family is left
    // out.
    optionsLine(screen, settings, rows[i], false, line);
    platform::MenuRow& row = out[i];
    row = {};
    std::snprintf(row.label, sizeof row.label, "%s", line.label);
    row.x = layout.left;
    row.y = layout.rowsTop + i * layout.rowHeight - 2;  // the rows a point picks (optionsSpotAt)
    row.width = kWidth;
    row.height = layout.rowHeight;
    row.valueLeft = layout.left + kValueX;
    row.valueRight = layout.left + kValueRight;
  }
  return layout.count;
}
