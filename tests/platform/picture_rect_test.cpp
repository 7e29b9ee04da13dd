#include "platform/picture_rect.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/logical_frame.h"
#include "platform/painter.h"

namespace {

struct Surface {
  int width, height;
  platform::PixelRect picture;
};

// Monitors, a phone held upright, and the degenerate surfaces of a window being made or shrunk.
constexpr Surface kSurfaces[] = {
    {1024, 768, {0, 0, 1024, 768}},       // the window: the whole surface, nothing added
    {1280, 1024, {0, 32, 1280, 960}},     // 5:4: bars above and below
    {1920, 1080, {240, 0, 1440, 1080}},   // 16:9: bars left and right
    {2560, 1440, {320, 0, 1920, 1440}},
    {390, 844, {0, 275, 390, 293}},       // 292.5 rows rounded to 293; the odd row below
    {1, 1, {0, 0, 1, 1}},
    {0, 0, {0, 0, 0, 0}},
    {-5, 100, {0, 50, 0, 0}},             // a negative size counts as empty
};

}  // namespace

TEST(PictureRect, LargestCentredFourByThreeRectangleOfEachSurface) {
  for (const Surface& surface : kSurfaces) {
    const platform::PixelRect got = platform::pictureRect(surface.width, surface.height);
    SCOPED_TRACE(testing::Message() << surface.width << " x " << surface.height);
    EXPECT_EQ(got.x, surface.picture.x);
    EXPECT_EQ(got.y, surface.picture.y);
    EXPECT_EQ(got.width, surface.picture.width);
    EXPECT_EQ(got.height, surface.picture.height);
  }
}

// What every size shares: inside the surface, one side whole, the bars on opposite sides equal
// to a pixel, the shape 4:3 to half a pixel.
TEST(PictureRect, InsideTheSurfaceCentredAndFourByThree) {
  for (int width = 0; width <= 64; ++width)
    for (int height = 0; height <= 64; ++height) {
      const platform::PixelRect r = platform::pictureRect(width, height);
      SCOPED_TRACE(testing::Message() << width << " x " << height);
      ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0);
      ASSERT_TRUE(r.x + r.width <= width && r.y + r.height <= height);
      ASSERT_TRUE(r.width == width || r.height == height);
      const int left = r.x, right = width - r.x - r.width, top = r.y, bottom = height - r.y - r.height;
      ASSERT_TRUE(right - left == 0 || right - left == 1);
      ASSERT_TRUE(bottom - top == 0 || bottom - top == 1);
      if (r.width == width && r.height < height) {
        ASSERT_LE(std::abs(4 * r.height - 3 * width), 2);
      }
      if (r.height == height && r.width < width) {
        ASSERT_LE(std::abs(3 * r.width - 4 * height), 2);
      }
    }
}

// The painter keeps its 1024 x 768 coordinates; the viewport of the picture's rectangle puts them
// on the surface. Its corners and centre (the crosshair's) land on the rectangle's.
TEST(PictureRect, ThePaintersCoordinatesCoverThePictureOfAnySurface) {
  platform::Painter painter;
  painter.begin();
  const float* m = painter.projection();
  constexpr float kFrameWidth = platform::kLogicalFrame.width, kFrameHeight = platform::kLogicalFrame.height;
  for (const Surface& surface : kSurfaces) {
    const platform::PixelRect r = platform::pictureRect(surface.width, surface.height);
    // The device's viewport transform, from normalised coordinates to the surface's pixels
    // counted from the top.
    auto onSurface = [&](float x, float y, float& px, float& py) {
      const float ndcX = m[0] * x + m[4] * y + m[12], ndcY = m[1] * x + m[5] * y + m[13];
      px = r.x + (ndcX + 1.0f) / 2.0f * r.width;
      py = r.y + (1.0f - ndcY) / 2.0f * r.height;
    };
    SCOPED_TRACE(testing::Message() << surface.width << " x " << surface.height);
    const struct {
      float x, y, px, py;
    } points[] = {
        {0, 0, float(r.x), float(r.y)},
        {kFrameWidth, kFrameHeight, float(r.x + r.width), float(r.y + r.height)},
        {kFrameWidth / 2, kFrameHeight / 2, r.x + r.width / 2.0f, r.y + r.height / 2.0f},
        {10, 10, r.x + 10.0f * r.width / kFrameWidth, r.y + 10.0f * r.height / kFrameHeight},  // the counter
    };
    for (const auto& point : points) {
      float px = 0, py = 0;
      onSurface(point.x, point.y, px, py);
      EXPECT_NEAR(px, point.px, 1e-3f) << point.x << ", " << point.y;
      EXPECT_NEAR(py, point.py, 1e-3f) << point.x << ", " << point.y;
    }
  }
}
