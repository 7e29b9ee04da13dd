// The read of a presented frame without waiting for it: the back buffer is copied into a pixel
// pack buffer just before the swap, and mapped one frame later, when the copy is long done.
#include <cstring>

#include "platform/gles/gles.h"
#include "platform/gles/internal.h"

namespace platform::gles {
namespace {
GLuint gPackBuffer = 0;
int gWidth = 0, gHeight = 0;  // the picture, without the bars beside it

// Errors of our own calls are not fatal: the screenshot fails, the game goes on. Those of the
// frame before them stay fatal, as at the end of every frame.
bool drainErrors() {
  bool clean = true;
  while (glGetError() != GL_NO_ERROR) clean = false;
  return clean;
}

}  // namespace

bool startFrameRead() {
  checkErrors();
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  gWidth = viewport[2];
  gHeight = viewport[3];
  if (!gPackBuffer) glGenBuffers(1, &gPackBuffer);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, gPackBuffer);
  glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(gWidth) * gHeight * 4, nullptr, GL_STREAM_READ);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(viewport[0], viewport[1], gWidth, gHeight, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  return drainErrors();
}

bool finishFrameRead(Image& image) {
  if (!gPackBuffer || gWidth <= 0 || gHeight <= 0) return false;
  checkErrors();
  const size_t row = static_cast<size_t>(gWidth) * 4;
  glBindBuffer(GL_PIXEL_PACK_BUFFER, gPackBuffer);
  const auto* pixels = static_cast<const uint8_t*>(
      glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(row * gHeight), GL_MAP_READ_BIT));
  if (pixels) {
    image.width = gWidth;
    image.height = gHeight;
    image.rgba.resize(row * gHeight);
    // The device's rows run from the bottom up; a picture's from the top down.
    for (int y = 0; y < gHeight; ++y)
      std::memcpy(image.rgba.data() + row * y, pixels + row * (gHeight - 1 - y), row);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // as shown: opaque
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
  }
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  return drainErrors() && pixels != nullptr;
}

}  // namespace platform::gles
