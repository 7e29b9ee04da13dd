// The browser saves no screenshots: F12 is the page's, and the game has no files to write.
#include "platform/screenshot.h"
#include "platform/web/offers.h"

namespace platform {

bool screenshotsAvailable() { return web::kScreenshots; }
bool requestScreenshot() { return false; }
void finishScreenshots() {}
bool takeScreenshotReport(ScreenshotReport&) { return false; }

}  // namespace platform
