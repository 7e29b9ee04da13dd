#pragma once
// Screenshots: the frame as presented, HUD and overlays included, saved as a PNG in the
// player's pictures folder. The read and the file are done in the background: the game waits at
// most one frame for the pixels and never for the file. Never fatal.
namespace platform {

// The frame being drawn now is saved once presented; logs "Screenshot <path>" when written, or
// "Could not save screenshot <path>." when the folder cannot be made or written. False where
// the back-end cannot save screenshots: then nothing happens at all.
bool requestScreenshot();

// Whether this back-end can save screenshots at all.
bool screenshotsAvailable();

// Waits until every requested screenshot is written or has failed (tests; the end of a run).
void finishScreenshots();

// What became of a screenshot asked for: written or not, and its file, the user's home folder
// written "~" ("~/Pictures/Tavrelle/tavrelle-20261218-063012.png").
struct ScreenshotReport {
  bool saved = false;
  char path[512] = {};
};
// The next report since the last call, in the order the screenshots were asked for; false when
// there is none. It never waits: the frame asks once a frame.
bool takeScreenshotReport(ScreenshotReport& report);

}  // namespace platform
