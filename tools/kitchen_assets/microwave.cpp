// The microwave: a graphite case with a keypad, a glass turntable inside and a side-hinged door.
// It stands on the cupboard worktop (its bottom at local y 0); front faces local +x, which its
// quarter turn (-pi/2) points into the room.
#include <cmath>

#include "kitchen.h"

namespace {

constexpr int kSize = 512;
constexpr PixRect kCase{0, 0, 256, 128};
constexpr PixRect kInside{256, 0, 384, 128};
constexpr PixRect kPlate{384, 0, 512, 128};
constexpr PixRect kDoor{0, 128, 320, 384};
constexpr PixRect kPanel{320, 128, 448, 384};
constexpr PixRect kChrome{448, 128, 512, 256};
constexpr PixRect kDark{448, 256, 512, 384};

Image paint() {
  Image img(kSize, kSize, hex(0x202224));
  img.paint(kCase, [](float fx, float fy, Rgb) { return hex(0x45494d) * (0.92f + 0.1f * fbm(fx * 6, fy * 3, 2, 111)); });
  img.paint(kInside, [](float, float fy, Rgb) { return hex(0xd8d4c8) * (0.8f + 0.2f * fy); });
  img.paint(kPlate, [](float fx, float fy, Rgb) {
    // A disc fills its rectangle, so its edge lies at d = 0.5 and the darker rim takes the outer
    // tenth of the radius.
    const float d = std::hypot(fx - 0.5f, fy - 0.5f);
    return d > 0.45f ? hex(0xb8d4d8) : hex(0xdceef0);
  });
  img.paint(kDoor, [](float fx, float fy, Rgb) {
    Rgb c = hex(0x1c1d1f);
    if (fx > 0.07f && fx < 0.8f && fy > 0.12f && fy < 0.88f) {
      // Glass over the perforated screen: a grid of dots, a faint reflection.
      const int px = static_cast<int>(fx * 320), py = static_cast<int>(fy * 256);
      // The factors 320 and 256 are kDoor's size in pixels, which makes each dot 2 x 2 pixels in a
      // 4 x 4 cell.
      c = ((px % 4 < 2) && (py % 4 < 2)) ? hex(0x4a4c50) : hex(0x0c0c0d);
      if (std::abs(fx - fy * 0.5f - 0.2f) < 0.05f) c = c + Rgb{0.1f, 0.1f, 0.11f};
    }
    return c;
  });
  img.paint(kPanel, [](float, float, Rgb) { return hex(0x2e3134); });
  const Rgb green = hex(0x5dff8a);
  img.fill({kPanel.x0 + 14, kPanel.y0 + 18, kPanel.x1 - 14, kPanel.y0 + 52}, hex(0x081208));
  // Box faces read left to right in the game's view, so the digits are painted as read.
  segmentDigit(img, kPanel.x0 + 26, kPanel.y0 + 26, 1, green);
  segmentDigit(img, kPanel.x0 + 42, kPanel.y0 + 26, 2, green);
  img.fill({kPanel.x0 + 57, kPanel.y0 + 30, kPanel.x0 + 60, kPanel.y0 + 33}, green);
  img.fill({kPanel.x0 + 57, kPanel.y0 + 38, kPanel.x0 + 60, kPanel.y0 + 41}, green);
  segmentDigit(img, kPanel.x0 + 65, kPanel.y0 + 26, 0, green);
  segmentDigit(img, kPanel.x0 + 81, kPanel.y0 + 26, 0, green);
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Keys are 26 x 22 pixels with gaps of 6 and 8; the last row ends at 182, clear of the bar
      // that starts at 196.
      const int x = kPanel.x0 + 18 + col * 32, y = kPanel.y0 + 70 + row * 30;
      img.fill({x, y, x + 26, y + 22}, hex(0x6d7277));
      img.bevel({x, y, x + 26, y + 22}, 2, 1.3f, 0.6f);
    }
  }
  img.fill({kPanel.x0 + 18, kPanel.y0 + 196, kPanel.x1 - 18, kPanel.y0 + 232}, hex(0x3aa35a));
  img.bevel({kPanel.x0 + 18, kPanel.y0 + 196, kPanel.x1 - 18, kPanel.y0 + 232}, 3, 1.3f, 0.6f);
  img.paint(kChrome, [](float fx, float, Rgb) { return hex(0xe6eaee) * (0.7f + 0.3f * std::sin(fx * 3.1416f)); });
  img.fill(kDark, hex(0x151617));
  return img;
}

// The blank image only supplies its size to uv(), so it must be as large as the one paint()
// returns.
UvRect uvOf(PixRect r) { return Image(kSize, kSize).uv(r); }

// Five boxes leave a cavity open towards +x, which the door closes from x 0.2 on. They meet
// without overlapping, and their faces that look into the cavity take the light inside texture.
Model body() {
  Model m;
  const UvRect inside = uvOf(kInside), outside = uvOf(kCase);
  m.solid("back", box(-0.7f, 0, -0.6f, -0.65f, 0.7f, 0.6f), FaceUvs(outside).set(PosX, inside));
  m.solid("bottom", box(-0.65f, 0, -0.6f, 0.2f, 0.05f, 0.6f), FaceUvs(outside).set(PosY, inside));
  m.solid("top", box(-0.65f, 0.65f, -0.6f, 0.2f, 0.7f, 0.6f), FaceUvs(outside).set(NegY, inside));
  m.solid("side", box(-0.65f, 0.05f, -0.6f, 0.2f, 0.65f, -0.55f), FaceUvs(outside).set(PosZ, inside));
  m.solid("keypad", box(-0.65f, 0.05f, 0.25f, 0.2f, 0.65f, 0.6f),
          FaceUvs(outside).set(PosX, uvOf(kPanel)).set(NegZ, inside));
  const size_t plate = m.mark();
  const UvRect glass = uvOf(kPlate);
  // No bottom cap: the plate rests on the cavity floor at y 0.05, which would hide it.
  addCylinder(m.mesh, {-0.22f, 0.05f, -0.15f}, 0.26f, 0.02f, 20, glass, nullptr, &glass);
  m.collideFrom("turntable", plate);
  // Only drawn faces go; the colliders were stored before this and keep their full boxes.
  m.mesh.dropFacesOn({-1, 0, 0});  // towards the wall
  m.mesh.dropFacesOn({0, -1, 0});  // on the worktop
  return m;
}

Model door() {
  Model m;
  m.solid("door", box(0.2f, 0.02f, -0.6f, 0.25f, 0.68f, 0.25f),
          FaceUvs(uvOf(kDark)).set(PosX, uvOf(kDoor)));
  m.solid("handle", box(0.25f, 0.12f, 0.16f, 0.3f, 0.58f, 0.21f), FaceUvs(uvOf(kChrome)));
  return m;
}

}  // namespace

void makeMicrowave(Output& out) {
  out.model("microwave_body", body(), seenFromFrontAndAbove({1, 0, 0}));
  const Model closed = door();
  out.model("microwave_door", closed, seenFromFrontAndAbove({1, 0, 0}));
  // The copy leaves the collider boxes behind, so the open door gets no collider file.
  Mesh open = closed.mesh;
  // The axis is the door's front edge at z -0.6. The free edge, 0.85 away, ends about 0.84 in
  // front of it and slightly past the hinge line, as the angle exceeds 90 degrees.
  open.turn({Mat4::rotationY(100 * kPi / 180), {0.25f, 0, -0.6f}});  // swings out on its left hinge
  out.mesh("microwave_door_open", open, seenFromFrontAndAbove({1, 0, 0}));
  // The volume stays 0.02 inside the cavity on every side: x -0.65 to 0.2 becomes -0.63 to 0.18.
  out.trigger("microwave", box(-0.63f, 0.07f, -0.53f, 0.18f, 0.63f, 0.23f));
  out.texture("microwaveTexture.png", paint());
}
