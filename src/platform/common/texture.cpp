// Textures. Every mesh object loads its own texture, and the kitchen's units share a handful of
// image files: a file is decoded and uploaded once, and its texture is shared by every Texture
// made from it while any of them lives. Each load still logs its "Image" line.
#include <string>
#include <vector>

#include "platform/common/device.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/log.h"

namespace platform {
namespace {

struct SharedImage {
  std::string path;
  uintptr_t device;
  int width, height;
  int users;
};

std::vector<SharedImage>& sharedImages() {
  static std::vector<SharedImage> images;
  return images;
}

SharedImage* findShared(const char* path) {
  for (SharedImage& image : sharedImages())
    if (image.path == path) return &image;
  return nullptr;
}

struct DecodedImage {
  std::string path;
  Image image;
};
std::vector<DecodedImage> gDecodedAhead;

// The pixels decoded ahead for `path`, taken out of the list; false when there are none.
bool takeDecoded(const char* path, Image& image) {
  for (auto decoded = gDecodedAhead.begin(); decoded != gDecodedAhead.end(); ++decoded) {
    if (decoded->path != path) continue;
    image = std::move(decoded->image);
    gDecodedAhead.erase(decoded);
    return true;
  }
  return false;
}

}  // namespace

Texture::Texture(const char* imagePath) : fromFile_(true) {
  if (SharedImage* shared = findShared(imagePath)) {
    log("Image %s", imagePath);
    ++shared->users;
    width = shared->width;
    height = shared->height;
    device = shared->device;
    return;
  }
  Image image;
  if (takeDecoded(imagePath, image)) log("Image %s", imagePath);
  else if (!loadImage(imagePath, image)) fatalCouldNotOpen(imagePath);
  width = image.width;
  height = image.height;
  format = TextureFormat::RGBA8;
  create(image.rgba.data(), true);
  sharedImages().push_back({imagePath, device, width, height, 1});
}

void decodeAhead(const char* path) {
  if (findShared(path)) return;
  for (const DecodedImage& decoded : gDecodedAhead)
    if (decoded.path == path) return;
  DecodedImage decoded{path, {}};
  std::vector<uint8_t> bytes;
  if (readWholeFile(path, bytes) && decodeImage(bytes, decoded.image)) gDecodedAhead.push_back(std::move(decoded));
}

Texture::Texture(int width_, int height_, TextureFormat format_, const uint8_t* pixels)
    : width(width_), height(height_), format(format_) {
  create(pixels, false);
}

void Texture::create(const uint8_t* pixels, bool mipmaps) { device = device::createTexture(*this, pixels, mipmaps); }

// A file's texture is shared and mipmapped: only textures made from pixels take new ones.
void Texture::update(const uint8_t* pixels) {
  if (!fromFile_) device::updateTexture(*this, pixels);
}

Texture::~Texture() {
  if (fromFile_) {
    std::vector<SharedImage>& images = sharedImages();
    for (auto image = images.begin(); image != images.end(); ++image) {
      if (image->device != device) continue;
      if (--image->users > 0) return;
      images.erase(image);
      break;
    }
  }
  device::destroyTexture(device);
}

}  // namespace platform
