#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // 8-bit RGBA, row by row from the top
};

constexpr int kMaxImageSide = 4096;  // pixels, wide or tall: 64 MB decoded; the game's are 1024 at most

// Decodes PNG bytes to RGBA. False when they are not a PNG stb can read, when the image is wider
// or taller than kMaxImageSide (found in its header, before anything is decoded), or when the
// memory for it cannot be had.
bool decodeImage(std::span<const uint8_t> bytes, Image& image);
// Decodes a PNG file; logs "Image %s" with the path. False when it cannot be opened or decoded.
bool loadImage(const char* path, Image& image);
// The window's icon: a file that cannot be opened or decoded ends the program with "Could not
// open file %s.", as a texture's does. No "Image" line: it is the window's, not the game's.
Image readWindowIcon(const char* path);

// Decodes a PNG file ahead of the texture made from it, for a start-up that spreads its work:
// the next Texture of that path takes the pixels, and logs and uploads them as it would have.
// Nothing is kept of a file that cannot be opened or decoded (its texture reports it), nor of one
// whose texture is already made.
void decodeAhead(const char* path);

}  // namespace platform
