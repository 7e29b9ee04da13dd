/*
 * Encodes a zero-filled pixel buffer as a PNG in memory, using a private copy of the stb writer.
 */
#include "support/png_bytes.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

std::vector<uint8_t> blackPng(int width, int height) {
  const std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 0);
  int size = 0;
  // One byte per pixel, so the row stride equals the width.
  unsigned char* png = stbi_write_png_to_mem(pixels.data(), width, width, height, 1, &size);
  std::vector<uint8_t> out(png, png + size);
  STBIW_FREE(png);
  return out;
}
