// A round layer cake with candles on a plate, standing on the worktop of the cupboard it shares
// its transform with (worktop top at local y 1.4).
#include <cmath>

#include "kitchen.h"

namespace {

constexpr int kSize = 256;
constexpr PixRect kSide{0, 0, 256, 96};
constexpr PixRect kTop{0, 96, 160, 256};
constexpr PixRect kPlateTop{160, 96, 256, 192};
constexpr PixRect kCandle{160, 192, 208, 256};
constexpr PixRect kFlame{208, 192, 256, 256};
constexpr PixRect kPlateRim{160, 176, 256, 192};  // inside the plate top's outer ring colour

const Rgb kSponge = hex(0xe9c27a), kCream = hex(0xfbf4e6), kChocolate = hex(0x5a3520), kBerry = hex(0xc8283a);

Image paint() {
  Image img(kSize, kSize, kCream);
  img.paint(kSide, [](float fx, float fy, Rgb) {
    // From the top: glaze, sponge, cream, sponge, cream foot.
    const float crumbs = 0.9f + 0.15f * fbm(fx * 60, fy * 12, 3, 71);
    // The glaze's lower edge waves between 0.13 and 0.19 of the height. Twelve whole waves fit the
    // width, so the edge meets itself where the side's ends join round the cake.
    if (fy < 0.16f + 0.03f * std::sin(fx * 6.2832f * 12)) return kChocolate * (0.9f + 0.2f * (1 - fy * 5));
    if (fy < 0.47f) return kSponge * crumbs;
    if (fy < 0.6f) return kCream * (0.95f + 0.05f * crumbs);
    if (fy < 0.9f) return kSponge * crumbs;
    return kCream;
  });
  img.paint(kTop, [](float fx, float fy, Rgb) {
    const float d = std::hypot(fx - 0.5f, fy - 0.5f);
    Rgb c = kChocolate * (0.95f + 0.15f * fbm(fx * 10, fy * 10, 3, 73));
    // On the 160-pixel square this ring spans radii of about 67 to 75 pixels, clear of the
    // strawberries, which reach 52 + 9 = 61.
    if (d > 0.42f && d < 0.47f) c = kCream;  // piped ring near the edge
    return c;
  });
  // Strawberries around the top and cream rosettes between them.
  const float cx = kTop.x0 + 80, cy = kTop.y0 + 80;
  // Steps of 0.785398 are eighths of a turn; the rosettes' extra 0.39 is about half a step.
  for (int i = 0; i < 8; ++i) {
    const float a = i * 0.785398f;
    img.disc(cx + std::cos(a) * 52, cy + std::sin(a) * 52, 9, kBerry);
    img.disc(cx + std::cos(a) * 52 - 2, cy + std::sin(a) * 52 - 3, 3, hex(0xf07080));
    img.disc(cx + std::cos(a + 0.39f) * 52, cy + std::sin(a + 0.39f) * 52, 5, kCream);
  }
  img.disc(cx, cy, 16, kBerry);
  img.paint(kPlateTop, [](float fx, float fy, Rgb) {
    const float d = std::hypot(fx - 0.5f, fy - 0.5f);
    return (d > 0.4f && d < 0.45f) ? hex(0x3b5fa8) : hex(0xfafafa);
  });
  // This must follow the plate top, whose rectangle includes these rows and would otherwise paint
  // over the rim's plain colour.
  img.fill(kPlateRim, hex(0xf2f2f2));
  img.paint(kCandle, [](float fx, float fy, Rgb) {
    return std::fmod(fx * 2 + fy * 3, 1.0f) < 0.5f ? hex(0xf4f4f4) : hex(0x4a8fd8);
  });
  img.paint(kFlame, [](float, float fy, Rgb) { return mix(hex(0xfff3a0), hex(0xff9a20), fy); });
  return img;
}

}  // namespace

void makeCake(Output& out) {
  const Image img = paint();
  Model m;
  const UvRect plate = img.uv(kPlateTop), rim = img.uv(kPlateRim);
  // A mark is taken before each part is added and handed to collideFrom after it, so plate, cake
  // and candles are each registered under their own name. Geometry added between the wrong pair
  // would go to the wrong part.
  size_t mark = m.mark();
  addCylinder(m.mesh, {0, 1.4f, 0}, 0.46f, 0.03f, 24, rim, &plate, &plate);
  m.collideFrom("plate", mark);
  mark = m.mark();
  const UvRect top = img.uv(kTop, 1);
  // Heights stack: the plate's 1.4 + 0.03 is the cake's base, and 1.43 + 0.3 = 1.73 is where the
  // candles start. The underside, hidden by the plate, gets no cap.
  addCylinder(m.mesh, {0, 1.43f, 0}, 0.36f, 0.3f, 24, img.uv(kSide, 1), nullptr, &top);
  m.collideFrom("cake", mark);
  mark = m.mark();
  for (int i = 0; i < 5; ++i) {
    // 1.2566 is a fifth of a turn, which spaces the five candles evenly at 0.2 from the axis, well
    // inside the cake's 0.36.
    const float a = i * 1.2566f + 0.3f;
    const float x = std::sin(a) * 0.2f, z = std::cos(a) * 0.2f;
    addBox(m.mesh, box(x - 0.015f, 1.73f, z - 0.015f, x + 0.015f, 1.86f, z + 0.015f), FaceUvs(img.uv(kCandle)));
    // The flame is slimmer than its candle and floats 0.01 above it, from 1.87 to 1.92.
    addBox(m.mesh, box(x - 0.012f, 1.87f, z - 0.012f, x + 0.012f, 1.92f, z + 0.012f), FaceUvs(img.uv(kFlame)));
  }
  m.collideFrom("candles", mark);
  out.model("cake", m, kSeenFromAbove);
  out.texture("CakeTexture.png", img);
}
