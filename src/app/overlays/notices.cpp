/*
 * Keeps one notice as text plus the game time it was given, and derives its opacity from that time
 * at each draw, so nothing has to expire it.
 */
#include "app/overlays/notices.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "app/game.h"
#include "platform/screenshot.h"

void showNotice(Game& game, const char* format, ...) {
  Notice& notice = game.overlays.notice;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(notice.text, sizeof notice.text, format, arguments);
  va_end(arguments);
  notice.shownAt = game.gameTime;
}

float noticeOpacity(const Notice& notice, double gameTime) {
  const double age = gameTime - notice.shownAt;
  if (age < 0) return 0;
  if (age <= kNoticeSeconds) return 1;
  // An age of 3.25 s gives 1 - 0.25 / 0.5 = 0.5.
  return static_cast<float>(std::clamp(1.0 - (age - kNoticeSeconds) / kNoticeFadeSeconds, 0.0, 1.0));
}

void noticeScreenshots(Game& game) {
  platform::ScreenshotReport report;
  // Empties the queue; of several reports the last stays visible.
  while (platform::takeScreenshotReport(report))
    showNotice(game, report.saved ? "Screenshot saved: %s" : "Screenshot not saved: %s", report.path);
}
