// Every rectangle first, then the text of one font after the other, as the other overlays do.
#include "app/options/options_overlay.h"

#include <cstdio>

#include "app/options/options_input.h"
#include "app/overlays/overlay_layout.h"
#include "app/overlays/overlay_style.h"
#include "platform/font.h"
#include "platform/menu_rows.h"
#include "platform/painter.h"

namespace {

constexpr int kWidth = 640;
constexpr int kTitleHeight = 58;
constexpr int kTabsHeight = 30;
constexpr int kRowHeight = 27;
constexpr int kFootHeight = 70;  // the notice, the message and the keys' hint
constexpr int kLabelX = 36, kValueX = 340, kTabGap = 26;
constexpr uint32_t kFocus = 0x50FFD27A;
constexpr uint32_t kNotice = 0xFFFFD27A;

constexpr int kValueRight = kWidth - kLabelX;  // where a value's right half ends

// Where the panel of a page lies: it is as tall as its rows.
struct Layout {
  int count;
  float left, top, height, rowsTop;
};
Layout layoutOf(SettingsPage page, std::span<OptionsRow> rows) {
  Layout layout;
  layout.count = optionsRows(page, rows);
  layout.height = kTitleHeight + kTabsHeight + layout.count * kRowHeight + kFootHeight;
  layout.left = (overlay::kScreenWidth - kWidth) / 2;
  layout.top = (overlay::kScreenHeight - layout.height) / 2;
  layout.rowsTop = layout.top + kTitleHeight + kTabsHeight;
  return layout;
}

}  // namespace

OptionsSpot optionsSpotAt(const platform::Font& small, const OptionsScreen& screen, float x, float y) {
  OptionsRow rows[OptionsScreen::kMaxRows];
  const Layout layout = layoutOf(screen.page, rows);
  OptionsSpot spot;
  if (y >= layout.top + kTitleHeight - 4 && y < layout.rowsTop - 4) {
    float tabX = layout.left + kLabelX;
    for (int page = 0; page < kSettingsPageCount; ++page) {
      const float width = platform::textWidth(small, pageTitle(static_cast<SettingsPage>(page)));
      if (x >= tabX - kTabGap / 2 && x < tabX + width + kTabGap / 2) return {OptionsSpot::Kind::Page, page};
      tabX += width + kTabGap;
    }
    return spot;
  }
  const float row = (y - layout.rowsTop + 2) / kRowHeight;
  if (!(row >= 0 && row < layout.count) || x < layout.left || x >= layout.left + kWidth) return spot;
  spot = {OptionsSpot::Kind::Row, static_cast<int>(row)};
  const float valueLeft = layout.left + kValueX, valueRight = layout.left + kValueRight;
  if (x >= valueLeft && x < valueRight) spot.side = x < (valueLeft + valueRight) / 2 ? -1 : 1;
  return spot;
}

void drawOptions(platform::Painter& painter, const OptionsFonts& fonts, const OptionsScreen& screen,
                 const Settings& settings, const char* message) {
  OptionsRow rows[OptionsScreen::kMaxRows];
  const Layout layout = layoutOf(screen.page, rows);
  const int count = layout.count;
  const float height = layout.height, left = layout.left, top = layout.top, rowsTop = layout.rowsTop;

  painter.begin();
  overlay::panel(painter, left, top, kWidth, height);
  painter.setColor(kFocus);
  painter.fillRect(left + kLabelX - 8, rowsTop + screen.focus * kRowHeight - 2, kWidth - 2 * (kLabelX - 8), kRowHeight);

  // Small text: the pages, the notice, the message, the keys
  painter.setFont(fonts.small);
  float x = left + kLabelX;
  for (int page = 0; page < kSettingsPageCount; ++page) {
    const char* title = pageTitle(static_cast<SettingsPage>(page));
    painter.setFontColor(page == static_cast<int>(screen.page) ? overlay::kTitle : overlay::kLabel);
    painter.drawString(title, x, top + kTitleHeight);
    x += platform::textWidth(*fonts.small, title) + kTabGap;
  }
  const float foot = rowsTop + count * kRowHeight + 8;
  painter.setFontColor(kNotice);
  if (screen.notice[0]) painter.drawString(screen.notice, left + kLabelX, foot);
  if (message && *message) painter.drawString(message, left + kLabelX, foot + 20);
  painter.setFontColor(overlay::kLabel);
  painter.drawString(optionsKeysHint(), left + kLabelX, foot + 40);

  // The rows
  painter.setFont(fonts.rows);
  for (int i = 0; i < count; ++i) {
    OptionsLine line;
    optionsLine(screen, settings, rows[i], i == screen.focus, line);
    const float y = rowsTop + i * kRowHeight;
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
    optionsLine(screen, settings, rows[i], false, line);
    platform::MenuRow& row = out[i];
    row = {};
    std::snprintf(row.label, sizeof row.label, "%s", line.label);
    row.x = layout.left;
    row.y = layout.rowsTop + i * kRowHeight - 2;  // the rows a point picks (optionsSpotAt)
    row.width = kWidth;
    row.height = kRowHeight;
    row.valueLeft = layout.left + kValueX;
    row.valueRight = layout.left + kValueRight;
  }
  return layout.count;
}
