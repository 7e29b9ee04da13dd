// The pizza: a flat round pie in its x-z plane, underside at y 0 so it rests on whatever it is put
// on, a raised crust, cheese and tomato painted on top and slices of salami laid over them.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "kitchen.h"

namespace {

constexpr int kSize = 512;
constexpr int kSegments = 20;
constexpr float kUvScale = 0.8f;  // local units across the painted top view
constexpr PixRect kDough{0, 0, 48, 48};
constexpr PixRect kSalami{448, 0, 512, 64};

// Crust cross-section, outside edge to where it meets the cheese: (radius, height, radius in the
// painted top view). The steep outer side gets a wider ring of the picture than it covers seen from above.
constexpr float kProfile[][3] = {{0.35f, 0, 0.375f}, {0.345f, 0.045f, 0.35f}, {0.325f, 0.066f, 0.325f},
                                 {0.3f, 0.055f, 0.3f}, {0.29f, 0.036f, 0.29f}};
constexpr float kCheeseY = 0.036f;
constexpr float kSalamiR = 0.045f;
const float kSalamiAt[][2] = {{0, 0}, {0.17f, 0.06f}, {-0.12f, 0.15f}, {-0.15f, -0.1f}, {0.06f, -0.19f},
                              {0.19f, -0.12f}, {-0.02f, 0.21f}};

float uOf(float x) { return 0.5f + x / kUvScale; }
float vOf(float z) { return 0.5f + z / kUvScale; }

Image paint() {
  Image img(kSize, kSize, hex(0xd9b27a));
  const float c = kSize / 2.0f, px = kSize / kUvScale;  // pixels per unit
  img.paint({0, 0, kSize, kSize}, [&](float fx, float fy, Rgb) {
    const float r = std::hypot(fx - 0.5f, fy - 0.5f) * kUvScale;  // radius in local units
    const float n = fbm(fx * 24, fy * 24, 4, 141);
    if (r > 0.292f) {
      // Baked crust, darker towards its rim, with a few charred blisters.
      Rgb crust = mix(hex(0xe8b86a), hex(0xa8642a), std::clamp((r - 0.3f) / 0.05f, 0.0f, 1.0f) * 0.6f + 0.3f * n);
      if (fbm(fx * 40, fy * 40, 2, 143) > 0.72f) crust = crust * 0.7f;
      return crust;
    }
    // Melted cheese over tomato; the sauce shows through where the cheese is thin.
    const Rgb cheese = mix(hex(0xf7d77a), hex(0xfbe9a8), n);
    const Rgb sauce = hex(0xb8321e);
    const float thin = std::clamp((fbm(fx * 14, fy * 14, 3, 147) - 0.55f) * 5, 0.0f, 1.0f);
    Rgb top = mix(cheese, sauce, thin);
    if (r > 0.27f) top = mix(top, sauce, (r - 0.27f) / 0.022f);
    return top;
  });
  // Basil leaves and olive rings on the cheese (deterministic spots).
  for (int i = 0; i < 9; ++i) {
    const float a = i * 2.399f, rr = 0.08f + 0.18f * hash01(i, 1, 151);
    const float x = c + std::cos(a) * rr * px, y = c + std::sin(a) * rr * px;
    if (i % 3 == 0) {
      img.ring(x, y, 4, 9, hex(0x1e1a1c));
    } else {
      img.disc(x, y, 11, hex(0x2f7d2a));
      img.disc(x + 5, y - 4, 6, hex(0x49a23c));
    }
  }
  img.fill(kDough, hex(0xe2c48f));
  img.paint(kSalami, [](float fx, float fy, Rgb) {
    const float d = std::hypot(fx - 0.5f, fy - 0.5f);
    Rgb s = hex(0xa82a22) * (0.85f + 0.25f * fbm(fx * 12, fy * 12, 2, 153));
    if (hash01(static_cast<int>(fx * 20), static_cast<int>(fy * 20), 157) > 0.85f) s = hex(0xf0c6b0);  // fat
    if (d > 0.44f) s = hex(0x6e1a14);
    return s;
  });
  return img;
}

void crustBand(Mesh& m, const float* a, const float* b) {
  // Flat normal of the band in its radial plane.
  const float tr = b[0] - a[0], ty = b[1] - a[1];
  for (int i = 0; i < kSegments; ++i) {
    const float s0 = 2 * kPi * i / kSegments, s1 = 2 * kPi * (i + 1) / kSegments;
    const Vec3 d0{std::sin(s0), 0, std::cos(s0)}, d1{std::sin(s1), 0, std::cos(s1)};
    auto vert = [&](Vec3 d, const float* p) {
      const Vec3 pos{d.x * p[0], p[1], d.z * p[0]};
      const Vec3 n = normalised({d.x * ty, -tr, d.z * ty});
      return m.add(pos, uOf(d.x * p[2]), vOf(d.z * p[2]), n);
    };
    const uint32_t p = vert(d0, a), q = vert(d1, a), r = vert(d1, b), s = vert(d0, b);
    m.tri(p, q, r);
    m.tri(r, s, p);
  }
}

}  // namespace

void makePizza(Output& out) {
  const Image img = paint();
  Model m;
  addDisc(m.mesh, {0, 0, 0}, kProfile[0][0], kSegments, img.uv(kDough, 8), true);
  for (size_t i = 0; i + 1 < std::size(kProfile); ++i) crustBand(m.mesh, kProfile[i], kProfile[i + 1]);
  const float r = kProfile[std::size(kProfile) - 1][0];
  addDisc(m.mesh, {0, kCheeseY, 0}, r, kSegments, {uOf(-r), vOf(-r), uOf(r), vOf(r)});
  for (const auto& at : kSalamiAt) addDisc(m.mesh, {at[0], kCheeseY + 0.004f, at[1]}, kSalamiR, 8, img.uv(kSalami, 4));
  m.collideFrom("pizza", 0);
  out.model("pizza", m, kSeenFromAbove);
  out.texture("pizza.png", img);
}
