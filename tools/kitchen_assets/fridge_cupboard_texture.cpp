// fridgeAndCupboardTexture.png: white enamel for the fridge, sage lacquer and granite for the cupboards.
#include <cmath>

#include "fridge_cupboard_atlas.h"
#include "kitchen.h"

using namespace fridgeAtlas;

namespace {

const Rgb kSage = hex(0x8fae8b);
const Rgb kWhite = hex(0xf4f5f2);

Rgb sageGrain(float fx, float fy, uint32_t seed) {
  // Painted wood: the grain shows faintly through the lacquer.
  const float g = fbm(fx * 3, fy * 40, 3, seed);
  return kSage * (0.93f + 0.12f * g);
}

void paintCupboardDoor(Image& img) {
  img.paint(kCupDoor, [](float fx, float fy, Rgb) { return sageGrain(fy, fx, 41); });
  const PixRect panel{kCupDoor.x0 + 40, kCupDoor.y0 + 22, kCupDoor.x1 - 40, kCupDoor.y1 - 22};
  img.bevel({kCupDoor.x0 + 4, kCupDoor.y0 + 4, kCupDoor.x1 - 4, kCupDoor.y1 - 4}, 4, 1.12f, 0.72f);
  img.bevel(panel, 6, 0.75f, 1.15f);  // recessed panel: shadow on top and left
  img.paint({panel.x0 + 6, panel.y0 + 6, panel.x1 - 6, panel.y1 - 6},
            [](float, float, Rgb c) { return c * 0.96f; });
}

}  // namespace

Image paintFridgeAndCupboardTexture() {
  Image img(kSize, kSize, hex(0x777777));
  img.paint(kEnamel, [](float fx, float fy, Rgb) { return kWhite * (0.95f + 0.05f * fbm(fx * 4, fy * 2, 2, 3)); });
  img.paint(kFridgeDoor, [](float fx, float fy, Rgb) {
    // A soft vertical sheen and a dark seal around the edge.
    Rgb c = kWhite * (0.9f + 0.1f * std::sin(fx * 3.1416f)) * (0.97f + 0.03f * fbm(fx * 3, fy * 3, 2, 5));
    const float e = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
    if (e < 0.025f) c = hex(0x9ea3a6);
    return c;
  });
  // Little logo plate on the door.
  img.fill({kFridgeDoor.x0 + 96, kFridgeDoor.y0 + 30, kFridgeDoor.x0 + 160, kFridgeDoor.y0 + 40}, hex(0x8c959c));
  img.paint(kInside, [](float fx, float fy, Rgb) {
    Rgb c = hex(0xe3eef5) * (0.92f + 0.08f * fy);
    if (std::fmod(fx * 8, 1.0f) < 0.08f) c = c * 0.9f;  // moulded ribs
    return c;
  });
  img.paint(kShelf, [](float fx, float, Rgb) { return mix(hex(0xbfe3e6), hex(0xffffff), 0.3f + 0.3f * fx); });
  img.paint(kMetal, [](float fx, float fy, Rgb) {
    return hex(0xb8bcc0) * (0.85f + 0.15f * valueNoise(fx * 2, fy * 120, 7) + 0.05f * std::sin(fy * 6.28f));
  });
  img.paint(kDrawer, [](float fx, float fy, Rgb) { return sageGrain(fx, fy, 43); });
  img.bevel({kDrawer.x0 + 4, kDrawer.y0 + 4, kDrawer.x1 - 4, kDrawer.y1 - 4}, 4, 1.12f, 0.72f);
  img.paint(kCupSide, [](float fx, float fy, Rgb) { return sageGrain(fy, fx, 47) * 0.95f; });
  img.paint(kCounter, [](float fx, float fy, Rgb) {
    // Granite: dark ground, grey and white grains.
    const float g = hash01(static_cast<int>(fx * 128), static_cast<int>(fy * 128), 53);
    Rgb c = hex(0x3a3633) * (0.85f + 0.3f * fbm(fx * 8, fy * 8, 3, 59));
    if (g > 0.93f) c = hex(0xcfc8bf);
    else if (g > 0.8f) c = hex(0x7b746d);
    return c;
  });
  img.paint(kPlinth, [](float fx, float fy, Rgb) { return hex(0x3b3d3f) * (0.9f + 0.1f * fbm(fx * 4, fy * 4, 2, 61)); });
  img.fill(kGasket, hex(0x2a2c2e));
  paintCupboardDoor(img);
  img.paint(kCrisper, [](float fx, float fy, Rgb) {
    Rgb c = mix(hex(0xdfeee8), hex(0xb9d7cf), fy);
    if (fy > 0.15f && fy < 0.25f && fx > 0.3f && fx < 0.7f) c = c * 0.8f;  // finger grip
    return c;
  });
  return img;
}
