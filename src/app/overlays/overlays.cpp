// The player's overlays, drawn over the HUD: every rectangle first, then the text of one font
// after the other, so that the painter flushes as little as it can.
#include "app/overlays/draw_overlays.h"

#include <algorithm>
#include <cstdio>

#include "app/controls/bindings.h"
#include "app/game.h"
#include "app/overlays/crosshair.h"
#include "app/overlays/hud.h"
#include "app/overlays/overlay_layout.h"
#include "app/overlays/overlay_style.h"
#include "platform/font.h"
#include "platform/frame_stats.h"
#include "platform/painter.h"
#include "tavrelle_version.h"

namespace {

using overlay::kLabel, overlay::kPanel, overlay::kTitle, overlay::kValue, overlay::panel;

// Colours, 0xAARRGGBB, beside the panels' own.
constexpr uint32_t kGraphBack = 0x60000000;
constexpr uint32_t kFast = 0xFF58C46A;   // a frame within one refresh
constexpr uint32_t kSlow = 0xFFE8A838;   // within two
constexpr uint32_t kLate = 0xFFE0504A;   // beyond
constexpr uint32_t kRefreshLine = 0xC0FFFFFF;

// One refresh of a 60 Hz display, the rate the game is paced to: a frame within it was on time.
constexpr float kRefreshMs = 16.7f;

// ---- Statistics panel (F3): title, two rows, the graph, eight rows ----
constexpr int kPad = 10;
constexpr int kRowHeight = 17;
constexpr int kTitleY = 7;
constexpr int kFirstRowsY = 29;                       // rows 0 and 1
constexpr int kGraphY = kFirstRowsY + 2 * kRowHeight + 6;
constexpr int kGraphHeight = 64;                      // 2 x 16.7 ms
constexpr int kGraphX = (overlay::kStatsPanelWidth - platform::FrameStatistics::kHistory) / 2;
constexpr int kLastRowsY = kGraphY + kGraphHeight + 8;  // rows 2 to 9
constexpr int kStatsPanelHeight = kLastRowsY + (Overlays::kRows - 2) * kRowHeight + 8;

int rowY(int row) { return row < 2 ? kFirstRowsY + row * kRowHeight : kLastRowsY + (row - 2) * kRowHeight; }

// ---- Controls help (F1): the bindings' help lines, the inputs in one column, what they do in
// the next; below them the crosshair's legend, its four marks in two columns ----
constexpr int kHelpRowHeight = 29;
constexpr int kHelpWidth = 560;
constexpr int kHelpTitleHeight = 58;
constexpr int kLegendHeadingHeight = 22, kLegendRowHeight = 38, kLegendColumnWidth = 244;
constexpr int kLegendHeight = kLegendHeadingHeight + 2 * kLegendRowHeight + 6;
constexpr int helpHeight(int lines) { return kHelpTitleHeight + lines * kHelpRowHeight + kLegendHeight + 40; }
constexpr int helpY(int lines) { return (overlay::kScreenHeight - helpHeight(lines)) / 2; }
constexpr int kHelpKeysX = 36;      // from the panel's left edge
constexpr int kHelpActionsX = 236;

// In the centre of the screen, or of the room left of the top-right panels when one shows.
int helpX(const Overlays& o, bool mapShown) {
  const int room = o.statistics || mapShown ? overlay::kStatsPanelX - overlay::kMargin : overlay::kScreenWidth;
  return (room - kHelpWidth) / 2;
}

constexpr const char* kLegendHeading = "The crosshair's colours (white also over the room itself):";

// The centre of a state's mark in the legend that starts at (left, top).
void legendMark(float left, float top, int state, float& x, float& y) {
  x = left + kHelpKeysX + (state % 2) * kLegendColumnWidth + kCrosshairReach;
  y = top + kLegendHeadingHeight + (state / 2) * kLegendRowHeight + kLegendRowHeight / 2.0f;
}

// ---- Hint and notice: their panels reach this far around the text ----
constexpr int kHintPadX = 6, kHintPadY = 2;

void drawGraph(platform::Painter& painter, float x, float y) {
  const platform::FrameStatistics& frames = platform::frameStatistics();
  painter.setColor(kGraphBack);
  painter.fillRect(x, y, platform::FrameStatistics::kHistory, kGraphHeight);
  // Newest at the right; a frame of 2 x 16.7 ms or more fills the height.
  const int size = frames.historySize();
  const float bottom = y + kGraphHeight;
  const float left = x + platform::FrameStatistics::kHistory - size;
  uint32_t color = 0;
  for (int i = 0; i < size; ++i) {
    const float ms = frames.historyMs(i);
    const uint32_t want = ms <= kRefreshMs ? kFast : ms <= 2 * kRefreshMs ? kSlow : kLate;
    if (want != color) painter.setColor(color = want);
    const float height = std::clamp(ms / (2 * kRefreshMs), 0.0f, 1.0f) * kGraphHeight;
    painter.fillRect(left + i, bottom - height, 1, height);
  }
  painter.setColor(kRefreshLine);
  painter.fillRect(x, bottom - kGraphHeight / 2, platform::FrameStatistics::kHistory, 1);
}

void refreshStatisticsText(Game& game) {
  Overlays& o = game.overlays;
  if (o.valuesTime >= 0 && game.gameTime - o.valuesTime < kStatisticsTextSeconds && game.gameTime >= o.valuesTime) return;
  o.valuesTime = game.gameTime;
  formatStatistics(statisticsFigures(game, platform::frameStatistics()), o.values);
  for (int row = 0; row < Overlays::kRows; ++row) o.valueWidths[row] = platform::textWidth(*game.smallFont, o.values[row]);
}

void statisticsText(Game& game, platform::Painter& painter, float x, float y) {
  const Overlays& o = game.overlays;
  painter.setFontColor(kTitle);
  painter.drawString("Frame statistics", x + kPad, y + kTitleY);
  painter.setFontColor(kLabel);
  for (int row = 0; row < Overlays::kRows; ++row) painter.drawString(kStatisticsLabels[row], x + kPad, y + rowY(row));
  painter.drawString("16.7 ms", x + kGraphX + 3, y + kGraphY + kGraphHeight / 2 - 16);
  painter.setFontColor(kValue);
  const float right = x + overlay::kStatsPanelWidth - kPad;
  for (int row = 0; row < Overlays::kRows; ++row)
    painter.drawString(o.values[row], right - o.valueWidths[row], y + rowY(row));
}

}  // namespace

const char* const kStatisticsLabels[Overlays::kRows] = {
    "Frames per second",     "Frame mean / max",      "Game CPU / frame", "  update / pick",
    "  colony / draw",       "Ants walking / climbing", "Ants descending / dead",
    "Deaths / pizzas placed", "Camera",                 "Angles h / v",
};

float hintOpacity(double gameTime) {
  if (gameTime <= kHintSeconds) return 1.0f;
  return static_cast<float>(std::clamp(1.0 - (gameTime - kHintSeconds) / kHintFadeSeconds, 0.0, 1.0));
}

StatisticsFigures statisticsFigures(const Game& game, const platform::FrameStatistics& frames) {
  StatisticsFigures f;
  f.framesPerSecond = frames.framesPerSecond();
  f.meanMs = frames.meanMs();
  f.maxMs = frames.maxMs();
  f.lastMs = frames.lastMs();
  f.cpu = game.overlays.cpu;
  for (const Ant& ant : game.colony.ants) {
    if (ant.dead) ++f.dead;
    else if (ant.mode == AntMode::Walking) ++f.walking;
    else if (ant.mode == AntMode::Climbing) ++f.climbing;
    else ++f.descending;
  }
  f.deaths = game.colony.deadAntCount;
  f.pizzas = game.scene.pizzaCount;
  f.x = game.cameraPos.x, f.y = game.cameraPos.y, f.z = game.cameraPos.z;
  f.horizontal = game.horizontalAngle, f.vertical = game.verticalAngle;
  return f;
}

void formatStatistics(const StatisticsFigures& f, char values[Overlays::kRows][Overlays::kValueBytes]) {
  constexpr size_t n = Overlays::kValueBytes;
  std::snprintf(values[0], n, "%.1f", f.framesPerSecond);
  std::snprintf(values[1], n, "%.1f / %.1f ms", f.meanMs, f.maxMs);
  std::snprintf(values[2], n, "%.2f / %.1f ms", f.cpu.total(), f.lastMs);
  std::snprintf(values[3], n, "%.2f / %.2f ms", f.cpu.update, f.cpu.pick);
  std::snprintf(values[4], n, "%.2f / %.2f ms", f.cpu.colony, f.cpu.draw);
  std::snprintf(values[5], n, "%d / %d", f.walking, f.climbing);
  std::snprintf(values[6], n, "%d / %d", f.descending, f.dead);
  std::snprintf(values[7], n, "%d / %d", f.deaths, f.pizzas);
  std::snprintf(values[8], n, "%.2f  %.2f  %.2f", f.x, f.y, f.z);
  std::snprintf(values[9], n, "%.3f / %.3f", f.horizontal, f.vertical);
}

void drawOverlays(Game& game) {
  Overlays& o = game.overlays;
  const bool mapShown = game.scentView.mode == ScentMode::Map;
  const float hint = o.help ? 0.0f : hintOpacity(game.gameTime);
  const float notice = noticeOpacity(o.notice, game.gameTime);
  if (!o.help && !o.statistics && !game.paused && hint <= 0.0f && notice <= 0.0f) return;

  platform::Painter& painter = *game.hudPainter;
  painter.begin();
  const float statsX = overlay::kStatsPanelX, statsY = overlay::statsPanelY(mapShown);

  const Device device = game.lastDevice;
  const char* hintText = o.hints[static_cast<int>(device)];
  // The lines over the picture in the HUD's font (or the large one): the hint at the bottom, a
  // notice above it, "Paused" under the counter.
  platform::Font& lines = *lineFont(game);
  const float lineTall = lineHeight(game);
  const float hintY = overlay::kScreenHeight - (lineTall - 4), noticeY = hintY - lineTall - 4;
  const float pausedY = overlay::kCounterY + lineTall;
  // A notice too long for the line's font (a screenshot's path) takes a smaller one that fits.
  platform::Font* noticeFont = &lines;
  for (platform::Font* smaller : {game.hudFont, game.smallFont})
    if (platform::textWidth(*noticeFont, o.notice.text) > overlay::kScreenWidth - 2 * overlay::kHintX) noticeFont = smaller;

  // Shapes
  const auto linePanel = [&](float opacity, const platform::Font& font, const char* text, float y) {
    painter.setOpacity(opacity);
    painter.setColor(kPanel);
    painter.fillRect(overlay::kHintX - kHintPadX, y - kHintPadY, platform::textWidth(font, text) + 2 * kHintPadX,
                     lineTall - 6);
    painter.setOpacity(1.0f);
  };
  if (hint > 0.0f) linePanel(hint, lines, hintText, hintY);
  if (notice > 0.0f) linePanel(notice, *noticeFont, o.notice.text, noticeY);
  const float helpLeft = helpX(o, mapShown);
  const PlatformOffers offers = game.offers;
  int helpLines = 0;
  forEachHelpLine(device, offers, [&](const char*, const char*) { ++helpLines; });
  const float helpTop = helpY(helpLines), helpBottom = helpTop + helpHeight(helpLines);
  const float legendTop = helpTop + kHelpTitleHeight + helpLines * kHelpRowHeight + 4;
  if (o.help) {
    panel(painter, helpLeft, helpTop, kHelpWidth, helpBottom - helpTop);
    const CrosshairLook look{.shapes = game.settings.values.crosshairShapes,
                             .outline = game.settings.values.crosshairOutline};
    for (int state = 0; state < kCrosshairStates; ++state) {
      float x = 0, y = 0;
      legendMark(helpLeft, legendTop, state, x, y);
      drawCrosshair(painter, x, y, static_cast<CrosshairState>(state), look);
    }
  }
  if (o.statistics) {
    panel(painter, statsX, statsY, overlay::kStatsPanelWidth, kStatsPanelHeight);
    drawGraph(painter, statsX + kGraphX, statsY + kGraphY);
  }

  // Small text
  if (o.statistics) {
    refreshStatisticsText(game);
    painter.setFont(game.smallFont);
    statisticsText(game, painter, statsX, statsY);
  }
  if (o.help) {
    painter.setFont(game.smallFont);
    painter.setFontColor(kLabel);
    painter.drawString(o.closeLines[static_cast<int>(device)], helpLeft + kHelpKeysX, helpBottom - 28);
    painter.drawString(o.version, helpLeft + kHelpWidth - kHelpKeysX - o.versionWidth, helpTop + 24);
    painter.drawString(kLegendHeading, helpLeft + kHelpKeysX, legendTop);
  }

  // HUD-sized text: the lines, then the help's rows
  painter.setFont(&lines);
  const auto line = [&](float opacity, const char* text, float y) {
    painter.setOpacity(opacity);
    painter.setFontColor(kValue);
    painter.drawString(text, overlay::kHintX, y);
    painter.setOpacity(1.0f);
  };
  if (hint > 0.0f) line(hint, hintText, hintY);
  if (game.paused) {
    painter.setFontColor(0xFF000000);
    painter.drawString("Paused", overlay::kPausedX, pausedY);
  }
  painter.setFont(noticeFont);
  if (notice > 0.0f) line(notice, o.notice.text, noticeY);
  painter.setFont(game.hudFont);
  if (o.help) {
    float y = helpTop + kHelpTitleHeight;
    forEachHelpRow(device, offers, [&](int row, const Binding& binding) {
      painter.setFontColor(kTitle);
      painter.drawString(o.helpInputs[row], helpLeft + kHelpKeysX, y);
      painter.setFontColor(kValue);
      painter.drawString(binding.helpText, helpLeft + kHelpActionsX, y);
      y += kHelpRowHeight;
    });
    painter.setFontColor(kValue);
    for (int state = 0; state < kCrosshairStates; ++state) {
      float x = 0, y = 0;
      legendMark(helpLeft, legendTop, state, x, y);
      painter.drawString(crosshairLegend(static_cast<CrosshairState>(state)), x + kCrosshairReach + 4, y - 14);
    }
    painter.setFont(game.titleFont);
    painter.setFontColor(kValue);
    painter.drawString("Controls", helpLeft + kHelpKeysX, helpTop + 12);
  }
  painter.end();
}
