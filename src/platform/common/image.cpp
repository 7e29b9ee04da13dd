#include "platform/image.h"

#include <cstring>

#include "platform/files.h"
#include "platform/log.h"

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"

namespace platform {

bool decodeImage(std::span<const uint8_t> bytes, Image& image) {
  if (bytes.empty() || bytes.size() > 0x7fffffff) return false;
  int width = 0, height = 0, channels = 0;
  // Refuse absurd sizes before stb allocates for them: no texture of ours is that large.
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) ||
      width <= 0 || height <= 0 || width > 8192 || height > 8192)
    return false;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                          &channels, 4);
  if (!pixels) return false;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

bool loadImage(const char* path, Image& image) {
  log("Image %s", path);
  std::vector<uint8_t> bytes;
  return readWholeFile(path, bytes) && decodeImage(bytes, image);
}

}  // namespace platform
