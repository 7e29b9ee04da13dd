#pragma once
// Where the logical frame's picture lies on a drawing surface of any size (a full screen, a
// high-density window, a canvas at device pixels): the largest rectangle of the frame's 4:3
// shape inside it, centred, in whole pixels. The rest of the surface are black bars.
namespace platform {

struct PixelRect {
  int x = 0, y = 0;  // top-left corner, in pixels from the surface's top-left
  int width = 0, height = 0;
};

// Never negative and never beyond the surface; an empty surface gives an empty picture.
PixelRect pictureRect(int surfaceWidth, int surfaceHeight);

}  // namespace platform
