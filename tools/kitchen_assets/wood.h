// LightFurnitureTexture.png (512 x 512): light oak with the grain both ways, and a seat cushion.
#pragma once

#include "image.h"

namespace wood {
constexpr int kSize = 512;
constexpr PixRect kAlongU{0, 0, 512, 256};   // grain runs left to right
constexpr PixRect kAlongV{0, 256, 256, 512}; // grain runs bottom to top
constexpr PixRect kCushion{256, 256, 512, 512};
inline UvRect uv(PixRect r) { return Image(kSize, kSize).uv(r); }
// Per face, the grain follows the face's longer side.
FaceUvs boxUvs(Box b);
}  // namespace wood

Image paintLightFurnitureTexture();
