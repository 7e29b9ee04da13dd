#include "platform/image.h"

#include <cstring>
#include <new>

#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/log.h"

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"

namespace platform {

namespace {

uint32_t bigEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// Every chunk up to IEND lies inside the bytes. The decoder grows its buffer by what a chunk's
// length claims before it looks for the data, so a hostile length would cost gigabytes.
bool chunksInside(std::span<const uint8_t> bytes) {
  size_t at = 8;  // after the signature
  while (at + 12 <= bytes.size()) {
    const uint64_t length = bigEndian32(&bytes[at]);
    if (length > bytes.size() - at - 12) return false;
    if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  return false;
}

}  // namespace

bool decodeImage(std::span<const uint8_t> bytes, Image& image) {
  if (bytes.size() < 8 || bytes.size() > 0x7fffffff || !chunksInside(bytes)) return false;
  int width = 0, height = 0, channels = 0;
  // Refuse absurd sizes before stb allocates for them: no texture of ours is that large.
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) ||
      width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
    return false;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                          &channels, 4);
  if (!pixels) return false;
  image.width = width;
  image.height = height;
  try {
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  } catch (const std::bad_alloc&) {
    image = {};
  }
  stbi_image_free(pixels);
  return !image.rgba.empty();
}

bool loadImage(const char* path, Image& image) {
  log("Image %s", path);
  std::vector<uint8_t> bytes;
  return readWholeFile(path, bytes) && decodeImage(bytes, image);
}

Image readWindowIcon(const char* path) {
  Image icon;
  std::vector<uint8_t> bytes;
  if (!readWholeFile(path, bytes) || !decodeImage(bytes, icon)) fatalCouldNotOpen(path);
  return icon;
}

}  // namespace platform
