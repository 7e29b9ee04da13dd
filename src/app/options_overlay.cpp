// Every rectangle first, then the text of one font after the other, as the other overlays do.
#include "app/options_overlay.h"

#include "app/overlay_layout.h"
#include "app/overlay_style.h"
#include "platform/font.h"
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
constexpr const char* kKeysHint = "Arrows: choose and change   Enter: select   Tab: page   Backspace: back";

}  // namespace

// The panel is as tall as its page and centred in the frame: 10 rows give 58 + 30 + 270 + 70 =
// 428. Rows have a fixed height, so a longer page grows the panel.
void drawOptions(platform::Painter& painter, const OptionsFonts& fonts, const OptionsScreen& screen,
                 const Settings& settings, const char* message) {
  OptionsRow rows[OptionsScreen::kMaxRows];
  const int count = optionsRows(screen.page, rows);
  const int height = kTitleHeight + kTabsHeight + count * kRowHeight + kFootHeight;
  const float left = (overlay::kScreenWidth - kWidth) / 2, top = (overlay::kScreenHeight - height) / 2;
  const float rowsTop = top + kTitleHeight + kTabsHeight;

  painter.begin();
  overlay::panel(painter, left, top, kWidth, height);
  painter.setColor(kFocus);
  // The bar starts 2 above the row's text and 8 to the left of the labels, with the same inset at
  // the right: 28 in and 584 wide. It is drawn before the text so that the text lies on it.
  painter.fillRect(left + kLabelX - 8, rowsTop + screen.focus * kRowHeight - 2, kWidth - 2 * (kLabelX - 8), kRowHeight);

  // Small text: the pages, the notice, the message, the keys
  painter.setFont(fonts.small);
  float x = left + kLabelX;
  for (int page = 0; page < kSettingsPageCount; ++page) {
    const char* title = pageTitle(static_cast<SettingsPage>(page));
    painter.setFontColor(page == static_cast<int>(screen.page) ? overlay::kTitle : overlay::kLabel);
    painter.drawString(title, x, top + kTitleHeight);
    // Tabs have no fixed columns: each starts where the measured title before it ends, plus the
    // gap. The measuring font has to be the one set on the painter.
    x += platform::textWidth(*fonts.small, title) + kTabGap;
  }
  // The foot's three lines lie 20 apart, and each keeps its place when another is empty, so the
  // hint does not jump as notices come and go.
  const float foot = rowsTop + count * kRowHeight + 8;
  painter.setFontColor(kNotice);
  if (screen.notice[0]) painter.drawString(screen.notice, left + kLabelX, foot);
  if (message && *message) painter.drawString(message, left + kLabelX, foot + 20);
  painter.setFontColor(overlay::kLabel);
  painter.drawString(kKeysHint, left + kLabelX, foot + 40);

  // The rows
  painter.setFont(fonts.rows);
  for (int i = 0; i < count; ++i) {
    OptionsLine line;
    // The focus is passed on because a focused binding row shows the prompt in place of its inputs
    // while a new one is awaited.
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
