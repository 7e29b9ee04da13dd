// The room: floor, four walls and ceiling, each one thick slab (one collider box) outside the
// space the kitchen stands in. Placed by the room matrix (0, -1, 6.5): local y 0 is the floor.
#include <algorithm>
#include <cmath>

#include "kitchen.h"

namespace {

// Inner faces of the room in its own coordinates: world x -8..8, z -1.1..14.5, y -1..10.
constexpr float kX0 = -8, kX1 = 8, kZ0 = -7.6f, kZ1 = 8, kTop = 11;
constexpr float kThick = 0.2f;
constexpr float kFloorTile = 2;  // one texture repeat: 2 x 2 tiles
constexpr float kPaperRepeat = 2.5f;
constexpr float kCeilingRepeat = 4;

// Repeats of a texture across a slab face of the given size.
UvRect tiled(float width, float height, float repeat) { return {0, 0, width / repeat, height / repeat}; }

FaceUvs slabUvs(Box b, float repeat) {
  const Vec3 s = b.size();
  FaceUvs f;
  f.set(NegX, tiled(s.z, s.y, repeat)).set(PosX, tiled(s.z, s.y, repeat));
  f.set(NegY, tiled(s.x, s.z, repeat)).set(PosY, tiled(s.x, s.z, repeat));
  f.set(NegZ, tiled(s.x, s.y, repeat)).set(PosZ, tiled(s.x, s.y, repeat));
  return f;
}

void slab(Output& out, const char* name, Box b, float repeat) {
  Model m;
  m.solid(name, b, slabUvs(b, repeat));
  // The face toward the room first: the faces behind it then cost the renderer little.
  const Vec3 roomCentre{(kX0 + kX1) / 2, kTop / 2, (kZ0 + kZ1) / 2};
  out.model(name, m, normalised(roomCentre - b.centre()));
}

// Marble: two by two tiles, light and veined, with grout at the image edges so repeats join.
Image marble() {
  Image img(512, 512);
  img.paint({0, 0, 512, 512}, [](float fx, float fy, Rgb) {
    const int tx = fx < 0.5f ? 0 : 1, ty = fy < 0.5f ? 0 : 1;
    const float lx = fx * 2 - tx, ly = fy * 2 - ty;
    const uint32_t seed = 11 + tx * 7 + ty * 13;
    const bool dark = ((tx + ty) & 1) != 0;
    const float warp = fbm(lx * 3, ly * 3, 4, seed) * 6;
    const float vein = std::pow(std::abs(std::sin((lx * 1.3f + ly * 2.1f) * 5 + warp)), 0.25f);
    const float cloud = fbm(lx * 6, ly * 6, 4, seed + 3);
    Rgb base = dark ? hex(0x9aa0a6) : hex(0xf1ede4);
    Rgb veinColour = dark ? hex(0x5c636b) : hex(0xa9a39a);
    Rgb c = mix(veinColour, base, vein) * (0.93f + 0.12f * cloud);
    // Grout: 5 px lines at the tile borders, with a soft shadow.
    const float px = 256;
    const float edge = std::min(std::min(lx, 1 - lx), std::min(ly, 1 - ly)) * px;
    if (edge < 2.5f) return hex(0x6b6560);
    if (edge < 5) return c * 0.82f;
    return c;
  });
  return img;
}

// Wallpaper: cream ground, rust stripes and a small flower between them.
Image wallpaper() {
  Image img(512, 512);
  const Rgb ground = hex(0xf8eed6), stripe = hex(0xc7876a), flower = hex(0x5f7f58), heart = hex(0xd9a441);
  img.paint({0, 0, 512, 512}, [&](float fx, float fy, Rgb) {
    const float n = tiledFbm(fx * 8, fy * 8, 8, 4, 5);
    Rgb c = ground * (0.94f + 0.1f * n);
    const float sx = std::fmod(fx * 4, 1.0f);  // four stripe bands per repeat
    if (std::abs(sx - 0.5f) < 0.03f) c = mix(c, stripe, 0.8f);
    else if (std::abs(sx - 0.5f) < 0.06f) c = mix(c, stripe, 0.25f);
    return c;
  });
  // Flowers on the band edges, offset every other row.
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const float cx = col * 128.0f;
      const float cy = row * 128 + 64.0f;
      for (float dx : {0.0f, 512.0f, -512.0f}) {
        const float x = cx + dx;
        for (int p = 0; p < 6; ++p) {
          const float a = p * 1.0471976f;
          img.disc(x + std::cos(a) * 10, cy + std::sin(a) * 10, 6.5f, flower);
        }
        img.disc(x, cy, 5.5f, heart);
      }
    }
  }
  return img;
}

Image ceiling() {
  Image img(256, 256);
  img.paint({0, 0, 256, 256}, [](float fx, float fy, Rgb) {
    const float n = tiledFbm(fx * 16, fy * 16, 16, 3, 29);
    Rgb c = hex(0xf4f1ea) * (0.93f + 0.08f * n);
    // Plaster panel joint at the repeat border.
    const float e = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy)) * 256;
    if (e < 1.5f) c = c * 0.8f;
    return c;
  });
  return img;
}

}  // namespace

void makeRoom(Output& out) {
  const float t = kThick;
  slab(out, "room_floor", box(kX0 - t, -t, kZ0 - t, kX1 + t, 0, kZ1 + t), kFloorTile);
  slab(out, "room_wall1", box(kX0 - t, -t, kZ0 - t, kX1 + t, kTop + t, kZ0), kPaperRepeat);  // back, behind the stove
  slab(out, "room_wall2", box(kX1, -t, kZ0 - t, kX1 + t, kTop + t, kZ1 + t), kPaperRepeat);  // right, by the fridge
  slab(out, "room_wall3", box(kX0 - t, -t, kZ1, kX1 + t, kTop + t, kZ1 + t), kPaperRepeat);  // front, behind the cupboards
  slab(out, "room_wall4", box(kX0 - t, -t, kZ0 - t, kX0, kTop + t, kZ1 + t), kPaperRepeat);  // left, with the credits
  slab(out, "room_ceiling", box(kX0 - t, kTop, kZ0 - t, kX1 + t, kTop + t, kZ1 + t), kCeilingRepeat);
  out.texture("marble_tile.png", marble());
  out.texture("omi_tapete.png", wallpaper());
  out.texture("ceilingTexture.png", ceiling());
}
