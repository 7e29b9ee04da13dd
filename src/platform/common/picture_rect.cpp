#include "platform/picture_rect.h"

#include <algorithm>
#include <cstdint>

#include "platform/logical_frame.h"

namespace platform {

// The short side is the surface's; the long one is rounded to the nearest pixel (a 1 x 1
// surface still shows its pixel) and in 64 bits, so no surface size overflows.
PixelRect pictureRect(int surfaceWidth, int surfaceHeight) {
  const int64_t width = std::max(surfaceWidth, 0), height = std::max(surfaceHeight, 0);
  const int64_t frameWidth = kLogicalFrame.width, frameHeight = kLogicalFrame.height;
  int64_t pictureWidth = width, pictureHeight = height;
  if (width * frameHeight >= height * frameWidth)  // wider than the frame: bars left and right
    pictureWidth = std::min(width, (2 * height * frameWidth + frameHeight) / (2 * frameHeight));
  else
    pictureHeight = std::min(height, (2 * width * frameHeight + frameWidth) / (2 * frameWidth));
  PixelRect rect;
  rect.width = static_cast<int>(pictureWidth);
  rect.height = static_cast<int>(pictureHeight);
  rect.x = static_cast<int>((width - pictureWidth) / 2);
  rect.y = static_cast<int>((height - pictureHeight) / 2);
  return rect;
}

}  // namespace platform
