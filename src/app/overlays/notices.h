#pragma once
// Notices: a short line over the picture that says what an action did when the picture does not
// show it (a screenshot saved, the camera logged, no pizza left, settings not saved). One at a
// time, the newest in place of the last; it shows kNoticeSeconds, then fades. It sits above the
// hint in the bottom-left corner, where the HUD draws nothing.
struct Game;

struct Notice {
  static constexpr int kBytes = 192;
  char text[kBytes] = {};
  double shownAt = -1e9;  // gameTime it was given
};

constexpr double kNoticeSeconds = 3.0, kNoticeFadeSeconds = 0.5;

// Shows a printf-style line from now on.
void showNotice(Game& game, const char* format, ...) __attribute__((format(printf, 2, 3)));
// 1 while it shows, down to 0 within the fade, 0 after (and before the first).
float noticeOpacity(const Notice& notice, double gameTime);
// The platform's word on the screenshots asked for, as notices; once a frame.
void noticeScreenshots(Game& game);

// The texts, said once.
constexpr const char* kNoPizzaLeft = "No pizza left: take one back first";
constexpr const char* kSettingsNotSaved = "Settings not saved: they hold until the game ends";
