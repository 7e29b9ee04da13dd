#pragma once
#include <cstdint>
#include <vector>

namespace platform {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // 8-bit RGBA, row by row from the top
};

// Decodes a PNG file; logs "Image %s" with the path. False when it cannot be opened or decoded.
bool loadImage(const char* path, Image& image);

}  // namespace platform
