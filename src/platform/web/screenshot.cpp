// The browser saves no screenshots: F12 is the page's, and the game has no files to write.
#include "platform/screenshot.h"

namespace platform {

bool screenshotsAvailable() { return false; }
bool requestScreenshot() { return false; }
void finishScreenshots() {}

}  // namespace platform
