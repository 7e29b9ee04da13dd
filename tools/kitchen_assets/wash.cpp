// The sink unit ("wash"): a white cupboard whose worktop frames a steel basin, with a mixer tap at
// the back. Front faces local -z, like the cupboards beside it.
#include <cmath>

#include "kitchen.h"

namespace {

constexpr int kSize = 256;
constexpr PixRect kLacquer{0, 0, 128, 128};
constexpr PixRect kDoor{128, 0, 256, 128};
constexpr PixRect kBasin{0, 128, 128, 256};
constexpr PixRect kChrome{128, 128, 192, 192};
constexpr PixRect kWorktop{192, 128, 256, 192};
constexpr PixRect kPlinth{128, 192, 256, 256};

// The basin hole in the worktop (local x and z) and its floor.
constexpr float kHoleX = 0.6f, kHoleZ0 = -0.5f, kHoleZ1 = 0.45f;
constexpr float kBasinFloor = 0.9f;

Image paint() {
  Image img(kSize, kSize, hex(0xffffff));
  img.paint(kLacquer, [](float fx, float fy, Rgb) { return hex(0xfbfbf9) * (0.96f + 0.04f * fbm(fx * 3, fy * 3, 2, 121)); });
  img.paint(kDoor, [](float fx, float fy, Rgb) {
    Rgb c = hex(0xfbfbf9) * (0.97f + 0.03f * fy);
    // Two grooves frame the panel.
    const float e = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
    if (e > 0.12f && e < 0.14f) c = hex(0xc9c9c4);
    return c;
  });
  img.bevel({kDoor.x0 + 3, kDoor.y0 + 3, kDoor.x1 - 3, kDoor.y1 - 3}, 3, 1.0f, 0.8f);
  img.paint(kBasin, [](float fx, float fy, Rgb) {
    // Brushed steel in rings around the drain.
    const float d = std::hypot(fx - 0.5f, fy - 0.5f);
    Rgb c = hex(0xc3c8cc) * (0.85f + 0.12f * valueNoise(d * 400, 0.5f, 123) + 0.05f * std::cos(d * 12));
    if (d < 0.07f) c = hex(0x4d5156);
    if (d < 0.06f && std::fmod((fx + fy) * 60, 1.0f) < 0.5f) c = hex(0x25282b);
    return c;
  });
  img.paint(kChrome, [](float fx, float, Rgb) { return hex(0xeef2f5) * (0.65f + 0.35f * std::sin(fx * 3.1416f)); });
  img.paint(kWorktop, [](float fx, float fy, Rgb) {
    const float g = hash01(static_cast<int>(fx * 64), static_cast<int>(fy * 64), 127);
    return hex(0xf3f1ec) * (g > 0.9f ? 0.85f : 1.0f);
  });
  img.fill(kPlinth, hex(0xb9bbbd));
  return img;
}

UvRect uvOf(PixRect r) { return Image(kSize, kSize).uv(r); }

}  // namespace

void makeWash(Output& out) {
  const UvRect white = uvOf(kLacquer), basin = uvOf(kBasin), top = uvOf(kWorktop), chrome = uvOf(kChrome);
  Model m;
  m.solid("plinth", box(-0.95f, -1, -0.8f, 0.95f, -0.85f, 0.85f), FaceUvs(uvOf(kPlinth)));
  // The carcass top is the basin's floor; only its middle shows, with the drain.
  m.solid("carcass", box(-1, -0.85f, -0.85f, 1, kBasinFloor, 0.9f), FaceUvs(white).set(PosY, basin));
  // Worktop around the hole; the faces towards the hole are the basin walls.
  m.solid("rim_front", box(-1, kBasinFloor, -0.95f, 1, 1.4f, kHoleZ0), FaceUvs(white).set(PosY, top).set(PosZ, basin));
  m.solid("rim_back", box(-1, kBasinFloor, kHoleZ1, 1, 1.4f, 0.9f), FaceUvs(white).set(PosY, top).set(NegZ, basin));
  m.solid("rim_left", box(-1, kBasinFloor, kHoleZ0, -kHoleX, 1.4f, kHoleZ1), FaceUvs(white).set(PosY, top).set(PosX, basin));
  m.solid("rim_right", box(kHoleX, kBasinFloor, kHoleZ0, 1, 1.4f, kHoleZ1), FaceUvs(white).set(PosY, top).set(NegX, basin));
  const size_t fronts = m.mark();
  const FaceUvs door = FaceUvs(white).set(NegZ, uvOf(kDoor));
  addBox(m.mesh, box(-0.97f, -0.8f, -0.88f, -0.015f, 0.85f, -0.85f), door);
  addBox(m.mesh, box(0.015f, -0.8f, -0.88f, 0.97f, 0.85f, -0.85f), door);
  addBox(m.mesh, box(-0.16f, 0.45f, -0.92f, -0.11f, 0.8f, -0.88f), FaceUvs(chrome));
  addBox(m.mesh, box(0.11f, 0.45f, -0.92f, 0.16f, 0.8f, -0.88f), FaceUvs(chrome));
  m.collideFrom("doors", fronts);
  // Mixer tap: a pillar, a spout over the basin and a lever.
  size_t mark = m.mark();
  addCylinder(m.mesh, {0, 1.4f, 0.68f}, 0.05f, 0.5f, 12, chrome, nullptr, &chrome);
  m.collideFrom("tap", mark);
  mark = m.mark();
  addCylinder(m.mesh, {0, 1.84f, 0.68f}, 0.035f, 0.45f, 10, chrome, &chrome, &chrome);
  m.mesh.turn({Mat4::rotationX(-kHalfPi), {0, 1.84f, 0.68f}}, mark);  // points the spout forward, over the basin
  addBox(m.mesh, box(-0.02f, 1.9f, 0.6f, 0.02f, 1.94f, 0.85f), FaceUvs(chrome));
  m.collideFrom("spout", mark);
  m.mesh.dropFacesOn({0, 0, 1});  // against the wall
  m.mesh.dropFacesOn({0, -1, 0});  // on the floor
  out.model("wash", m, seenFromFrontAndAbove({0, 0, -1}));
  out.trigger("wash", box(-0.58f, kBasinFloor, kHoleZ0 + 0.02f, 0.58f, 1.3f, kHoleZ1 - 0.02f));
  out.texture("white.png", paint());
}
