// The oven: a stainless cabinet with a dark enamel cavity, a control panel with four knobs, and a
// glass door hinged at its bottom edge. Front faces local -z, which its half turn points into the room.
#include <cmath>

#include "kitchen.h"

namespace {

constexpr int kSize = 512;
constexpr PixRect kSteel{0, 0, 256, 256};
constexpr PixRect kDoorFront{256, 0, 512, 256};
constexpr PixRect kPanel{0, 256, 512, 352};
constexpr PixRect kCavity{0, 352, 256, 512};
constexpr PixRect kKnob{256, 352, 320, 416};
constexpr PixRect kChrome{320, 352, 512, 416};
constexpr PixRect kDark{256, 416, 512, 512};

constexpr float kKnobX[4] = {-0.7f, -0.45f, 0.45f, 0.7f};
constexpr float kKnobY = 1.07f;

Rgb brushed(float fx, float fy, uint32_t seed) {
  // Fine horizontal brushing over a slow sheen.
  const float streak = valueNoise(fx * 3, fy * 300, seed);
  return hex(0xc9cdd1) * (0.86f + 0.1f * streak + 0.06f * std::sin(fx * 3.1416f));
}

Image paint() {
  Image img(kSize, kSize, hex(0x202020));
  img.paint(kSteel, [](float fx, float fy, Rgb) { return brushed(fx, fy, 91); });
  img.paint(kDoorFront, [](float fx, float fy, Rgb) {
    Rgb c = brushed(fx, fy, 93);
    if (fx > 0.1f && fx < 0.9f && fy > 0.22f && fy < 0.86f) {
      // Smoked glass: the lit cavity glows faintly behind a diagonal reflection.
      const float glow = std::exp(-std::pow((fx - 0.5f) * 2.5f, 2) - std::pow((fy - 0.6f) * 3, 2));
      c = mix(hex(0x14110f), hex(0x6a3b18), 0.55f * glow);
      if (std::abs(fx + fy * 0.6f - 0.75f) < 0.04f) c = c + Rgb{0.12f, 0.12f, 0.13f};
    } else if (fx > 0.08f && fx < 0.92f && fy > 0.2f && fy < 0.88f) {
      c = hex(0x2b2b2b);
    }
    return c;
  });
  img.paint(kPanel, [](float fx, float fy, Rgb) {
    Rgb c = hex(0x1d1f22) * (0.9f + 0.1f * fy);
    // Display between the knob pairs.
    if (fx > 0.38f && fx < 0.62f && fy > 0.3f && fy < 0.7f) c = hex(0x0a1a26);
    return c;
  });
  // Clock "12:00" in the display.
  const Rgb blue = hex(0x4fc3ff);
  const int dy = kPanel.y0 + 39;
  segmentDigit(img, 220, dy, 1, blue);
  segmentDigit(img, 234, dy, 2, blue);
  img.fill({250, dy + 4, 253, dy + 7}, blue);
  img.fill({250, dy + 11, 253, dy + 14}, blue);
  segmentDigit(img, 258, dy, 0, blue);
  segmentDigit(img, 272, dy, 0, blue);
  for (float kx : kKnobX) {
    const float cx = kPanel.x0 + (kx + 0.9f) / 1.8f * kPanel.w();
    // The knob centre sits at local y 1.07 on a panel from 0.85 to 1.3.
    const float cy = kPanel.y0 + (1.3f - kKnobY) / 0.45f * kPanel.h();
    for (int t = 0; t < 7; ++t) {
      const float a = -2.4f + t * 0.8f;
      img.disc(cx + std::sin(a) * 28, cy - std::cos(a) * 28, 2, hex(0xd0d0d0));
    }
  }
  img.paint(kCavity, [](float fx, float fy, Rgb) {
    const float fleck = hash01(static_cast<int>(fx * 256), static_cast<int>(fy * 256), 97);
    return hex(0x2a2e38) * (fleck > 0.9f ? 1.6f : 1.0f);
  });
  img.paint(kKnob, [](float fx, float fy, Rgb) {
    const float d = std::hypot(fx - 0.5f, fy - 0.5f);
    Rgb c = hex(0x2c2c2c) * (1.1f - d);
    if (std::abs(fx - 0.5f) < 0.05f && fy < 0.45f) c = hex(0xeeeeee);
    return c;
  });
  img.paint(kChrome, [](float, float fy, Rgb) { return hex(0xe8ecef) * (0.7f + 0.3f * std::sin(fy * 3.1416f)); });
  img.fill(kDark, hex(0x1a1a1a));
  return img;
}

UvRect uvOf(PixRect r) { return Image(kSize, kSize).uv(r); }

// A wall of the cabinet: enamel inside, steel outside.
FaceUvs wall(Face outside) {
  FaceUvs f(uvOf(kCavity));
  return f.set(outside, uvOf(kSteel)).set(NegZ, uvOf(kSteel));
}

Model body() {
  Model m;
  m.solid("side_left", box(-1, -1, -0.9f, -0.9f, 1.3f, 0.9f), FaceUvs(uvOf(kSteel)).set(PosX, uvOf(kCavity)));
  m.solid("side_right", box(0.9f, -1, -0.9f, 1, 1.3f, 0.9f), FaceUvs(uvOf(kSteel)).set(NegX, uvOf(kCavity)));
  m.solid("back", box(-0.9f, -0.75f, 0.8f, 0.9f, 0.85f, 0.9f), FaceUvs(uvOf(kSteel)).set(NegZ, uvOf(kCavity)));
  m.solid("bottom", box(-0.9f, -1, -0.9f, 0.9f, -0.75f, 0.9f), wall(NegY).set(NegZ, uvOf(kDark)));
  m.solid("control_panel", box(-0.9f, 0.85f, -0.9f, 0.9f, 1.3f, 0.9f),
          FaceUvs(uvOf(kSteel)).set(NegZ, uvOf(kPanel)).set(NegY, uvOf(kCavity)));
  m.solid("rack", box(-0.9f, 0.05f, -0.8f, 0.9f, 0.08f, 0.75f), FaceUvs(uvOf(kChrome)));
  const size_t knobs = m.mark();
  const UvRect cap = uvOf(kKnob);
  for (float x : kKnobX) {
    const size_t first = m.mark();
    addCylinder(m.mesh, {x, kKnobY, -0.9f}, 0.07f, 0.07f, 12, uvOf(kDark), nullptr, &cap);
    m.mesh.turn({Mat4::rotationX(-kHalfPi), {x, kKnobY, -0.9f}}, first);
  }
  m.collideFrom("knobs", knobs);
  m.mesh.dropFacesOn({0, 0, 1});  // against the wall
  m.mesh.dropFacesOn({0, -1, 0});  // on the floor
  return m;
}

Model door() {
  Model m;
  FaceUvs panel(uvOf(kSteel));
  panel.set(NegZ, uvOf(kDoorFront)).set(PosZ, uvOf(kDoorFront));  // glass shows from both sides
  m.solid("door", box(-0.9f, -0.75f, -0.97f, 0.9f, 0.85f, -0.9f), panel);
  const size_t handle = m.mark();
  addBox(m.mesh, box(-0.7f, 0.66f, -1.06f, 0.7f, 0.72f, -1.0f), FaceUvs(uvOf(kChrome)));
  addBox(m.mesh, box(-0.64f, 0.66f, -1.0f, -0.6f, 0.72f, -0.97f), FaceUvs(uvOf(kChrome)));
  addBox(m.mesh, box(0.6f, 0.66f, -1.0f, 0.64f, 0.72f, -0.97f), FaceUvs(uvOf(kChrome)));
  m.collideFrom("handle", handle);
  return m;
}

}  // namespace

void makeOven(Output& out) {
  out.model("oven_body", body(), seenFromFrontAndAbove({0, 0, -1}));
  const Model closed = door();
  out.model("oven_door", closed, seenFromFrontAndAbove({0, 0, -1}));
  Mesh open = closed.mesh;
  open.turn({Mat4::rotationX(-kHalfPi), {0, -0.75f, -0.97f}});  // drops forward about its bottom hinge
  out.mesh("oven_door_open", open, seenFromFrontAndAbove({0, 0, -1}));
  out.trigger("oven", box(-0.88f, -0.73f, -0.88f, 0.88f, 0.83f, 0.78f));
  out.texture("ovenTexture.png", paint());
}
