// The picture on a drawing surface of any size: the viewport is the largest centred 4:3
// rectangle of the surface as it is at the frame's clear, and the bars beside it are cleared
// black. A surface of the logical frame's own size has no bars: its frame costs nothing more.
#include "platform/gles/gles.h"
#include "platform/gles/internal.h"
#include "platform/gles/state_cache.h"
#include "platform/picture_rect.h"

namespace platform::gles {
namespace {

struct Box {
  GLint x, y, width, height;  // y from the bottom: the device counts rows upwards
};

int gSurfaceWidth = -1, gSurfaceHeight = -1;
Box gBars[2] = {};
int gBarCount = 0;

void fit(int width, int height) {
  gSurfaceWidth = width;
  gSurfaceHeight = height;
  const PixelRect picture = pictureRect(width, height);
  const int bottom = height - picture.y - picture.height;
  glViewport(picture.x, bottom, picture.width, picture.height);
  gBarCount = 0;
  if (picture.width < width) {
    gBars[0] = {0, 0, picture.x, height};
    gBars[1] = {picture.x + picture.width, 0, width - picture.x - picture.width, height};
    gBarCount = 2;
  } else if (picture.height < height) {
    gBars[0] = {0, bottom + picture.height, width, picture.y};
    gBars[1] = {0, 0, width, bottom};
    gBarCount = 2;
  }
}

}  // namespace

void forgetSurface() { gSurfaceWidth = gSurfaceHeight = -1; }

void fitSurface() {
  int width = 0, height = 0;
  drawingSurfaceSize(width, height);
  if (width != gSurfaceWidth || height != gSurfaceHeight) fit(width, height);
}

void clearBars() {
  if (gBarCount == 0) return;
  cache::setEnabled(GL_SCISSOR_TEST, true);
  cache::clearColor(0.0f, 0.0f, 0.0f, 1.0f);
  for (int bar = 0; bar < gBarCount; ++bar) {
    glScissor(gBars[bar].x, gBars[bar].y, gBars[bar].width, gBars[bar].height);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  cache::setEnabled(GL_SCISSOR_TEST, false);
}

}  // namespace platform::gles
