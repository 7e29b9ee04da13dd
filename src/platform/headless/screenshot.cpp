// Screenshots without a window: the frame's recorded draws are kept for the tests, and the
// picture saved is the screen in the frame's clear colour (nothing is drawn here), through the
// same folder, names and worker as on the desktop.
#include <algorithm>
#include <cmath>

#include "platform/desktop/screenshot_capture.h"
#include "platform/headless/headless.h"
#include "platform/logical_frame.h"

namespace platform::headless {
namespace {

Image gFrame;

bool startRead() {
  Recorder& r = recorder();
  ++r.screenshotReads;
  r.screenshotFrame = r.draws;
  gFrame.width = kLogicalFrame.width;
  gFrame.height = kLogicalFrame.height;
  gFrame.rgba.resize(static_cast<size_t>(gFrame.width) * gFrame.height * 4);
  uint8_t rgba[4];
  for (int c = 0; c < 3; ++c) rgba[c] = static_cast<uint8_t>(std::lround(std::clamp(r.clearColor[c], 0.0f, 1.0f) * 255));
  rgba[3] = 255;
  for (size_t i = 0; i < gFrame.rgba.size(); ++i) gFrame.rgba[i] = rgba[i % 4];
  return true;
}

bool finishRead(Image& image) {
  image = std::move(gFrame);
  gFrame = Image{};
  return image.width > 0;
}

}  // namespace

void installScreenshots() {
  screenshots::Capture capture;
  capture.startRead = startRead;
  capture.finishRead = finishRead;
  screenshots::setCapture(capture);
}

void removeScreenshots() { screenshots::setCapture({}); }

}  // namespace platform::headless
