// The hob on top of the oven (same transform): black ceramic glass with four cast hotplates.
#include <cmath>

#include "kitchen.h"

namespace {

constexpr int kSize = 512;
constexpr PixRect kGlass{0, 0, 256, 256};
constexpr PixRect kPlateTop{256, 0, 512, 256};
constexpr PixRect kPlateSide{0, 256, 256, 320};
constexpr PixRect kEdge{256, 256, 512, 320};

Image paint() {
  Image img(kSize, kSize, hex(0x151515));
  img.paint(kGlass, [](float fx, float fy, Rgb) {
    // Truncating to a 200 by 200 grid gives every pixel in a cell the same hash, so flecks come
    // out as small specks.
    const float fleck = hash01(static_cast<int>(fx * 200), static_cast<int>(fy * 200), 101);
    Rgb c = hex(0x121316) * (fleck > 0.97f ? 2.2f : 1.0f);
    const float e = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
    if (e < 0.03f) c = hex(0x9aa0a5);  // steel trim
    return c;
  });
  img.paint(kPlateTop, [](float fx, float fy, Rgb) {
    // Cast iron with concentric grooves and a polished centre; cold, so no glow.
    const float d = std::hypot(fx - 0.5f, fy - 0.5f) * 2;
    // d is 1 where the circle touches the sides of the square and about 1.41 in its corners, which
    // get this plain steel.
    if (d > 1) return hex(0x8d9296);
    if (d > 0.9f) return hex(0xb9bec2);  // steel rim
    // Each groove starts at a multiple of 1/9 and takes 18% of that step: the third runs from d =
    // 0.222 to 0.242. The polished centre is painted last and so covers the innermost ones.
    const float groove = std::fmod(d * 9, 1.0f);
    Rgb c = hex(0x3a3b3d) * (0.9f + 0.2f * fbm(fx * 20, fy * 20, 2, 103));
    if (groove < 0.18f) c = c * 0.45f;
    if (d < 0.12f) c = hex(0x9ea3a7);
    return c;
  });
  img.paint(kPlateSide, [](float, float fy, Rgb) { return hex(0xb0b5b9) * (0.8f + 0.2f * fy); });
  img.paint(kEdge, [](float, float fy, Rgb) { return hex(0x9aa0a5) * (0.85f + 0.15f * fy); });
  return img;
}

}  // namespace

void makeStove(Output& out) {
  const Image img = paint();
  Model m;
  m.solid("hob", box(-1, 1.3f, -0.9f, 1, 1.4f, 0.9f), FaceUvs(img.uv(kEdge)).set(PosY, img.uv(kGlass)));
  // Taken before the loop so that collideFrom covers the plates and not the hob.
  const size_t plates = m.mark();
  const UvRect top = img.uv(kPlateTop, 1);
  const float radius[4] = {0.3f, 0.22f, 0.22f, 0.3f};
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i picks the side in x, bit 1 in z: i = 1 gives (0.48, -0.42). The two large plates,
    // 0 and 3, thus sit diagonally opposite.
    const float x = (i & 1) ? 0.48f : -0.48f, z = (i & 2) ? 0.42f : -0.42f;
    addCylinder(m.mesh, {x, 1.4f, z}, radius[i], 0.025f, 20, img.uv(kPlateSide), nullptr, &top);
  }
  m.collideFrom("hotplates", plates);
  m.mesh.dropFacesOn({0, 0, 1});  // against the wall
  m.mesh.dropFacesOn({0, -1, 0});  // on the oven
  out.model("stove", m, seenFromFrontAndAbove({0, 0, -1}));
  // Starts at the glass, y = 1.4, and stays 0.05 inside the hob's outline.
  out.trigger("stove", box(-0.95f, 1.4f, -0.85f, 0.95f, 1.7f, 0.85f));
  out.texture("stoveTexture_off.png", img);
}
