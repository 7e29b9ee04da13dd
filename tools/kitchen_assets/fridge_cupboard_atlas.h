// Where the fridge and the cupboards find their surfaces in fridgeAndCupboardTexture.png (512 x 512).
#pragma once

#include "image.h"

namespace fridgeAtlas {
constexpr int kSize = 512;
constexpr PixRect kEnamel{0, 0, 256, 128};          // fridge sides and top
constexpr PixRect kFridgeDoor{0, 128, 256, 384};    // fridge door fronts
constexpr PixRect kInside{256, 0, 384, 128};        // fridge liner
constexpr PixRect kShelf{384, 0, 512, 64};          // glass shelves
constexpr PixRect kMetal{384, 64, 512, 128};        // brushed handles
constexpr PixRect kDrawer{256, 128, 512, 192};      // cupboard drawer front
constexpr PixRect kCupSide{256, 192, 384, 320};     // cupboard carcass
constexpr PixRect kCounter{384, 192, 512, 320};     // granite worktop
constexpr PixRect kPlinth{256, 320, 384, 384};      // toe kick
constexpr PixRect kGasket{384, 320, 512, 384};      // dark rubber
constexpr PixRect kCupDoor{0, 384, 256, 512};       // cupboard door with its panel
constexpr PixRect kCrisper{256, 384, 512, 512};     // fridge vegetable drawer
// Texture coordinates of a region.
inline UvRect uv(PixRect r) { return Image(kSize, kSize).uv(r); }
}  // namespace fridgeAtlas

Image paintFridgeAndCupboardTexture();
