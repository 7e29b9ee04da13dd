// The pendant lamp: a ceiling rose, a cord and an enamel shade over a bulb. Hung at y 9 with the
// ceiling at y 10, so its cord reaches up to local y 1.
#include <cmath>

#include "kitchen.h"

namespace {

constexpr int kSize = 128;
constexpr PixRect kShade{0, 0, 64, 64};
constexpr PixRect kInner{64, 0, 128, 64};
constexpr PixRect kBulb{0, 64, 64, 128};
constexpr PixRect kCord{64, 64, 96, 128};
constexpr PixRect kRose{96, 64, 128, 128};

Image paint() {
  Image img(kSize, kSize);
  img.paint(kShade, [](float fx, float fy, Rgb) {
    // Bottle-green enamel with a highlight band and a brass rim at the bottom edge.
    if (fy > 0.88f) return hex(0xc9a14a);
    return hex(0x2f6b4f) * (0.85f + 0.35f * std::exp(-std::pow((fx - 0.3f) * 8, 2)));
  });
  img.paint(kInner, [](float, float fy, Rgb) { return hex(0xfff6dc) * (0.85f + 0.15f * fy); });
  img.fill(kBulb, hex(0xfff3c4));
  img.fill(kCord, hex(0x1c1c1c));
  img.fill(kRose, hex(0xf0eee8));
  return img;
}

}  // namespace

void makeLamp(Output& out) {
  const Image img = paint();
  Mesh m;
  const UvRect rose = img.uv(kRose), cord = img.uv(kCord), shade = img.uv(kShade), inner = img.uv(kInner);
  addCylinder(m, {0, 0.95f, 0}, 0.16f, 0.05f, 16, rose, &rose, &rose);
  addBox(m, box(-0.015f, 0.38f, -0.015f, 0.015f, 0.95f, 0.015f), FaceUvs(cord));
  addCylinder(m, {0, 0.3f, 0}, 0.1f, 0.1f, 12, shade, nullptr, &shade);  // socket
  addFrustum(m, {0, -0.25f, 0}, 0.85f, 0.12f, 0.55f, 24, shade, nullptr, nullptr);
  // The inside of the shade, a hair smaller, lit from the bulb.
  addFrustum(m, {0, -0.24f, 0}, 0.83f, 0.11f, 0.53f, 24, inner, nullptr, &inner);
  addSphere(m, {0, -0.02f, 0}, 0.16f, 12, 8, img.uv(kBulb));
  out.mesh("lamp", m, kSeenFromBelow);
  out.texture("lampTexture.png", img);
}
