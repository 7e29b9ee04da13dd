// The credits board on the left wall: a chalkboard in a wooden frame naming the game and what it is
// built with, lettered with FreeType. Its face is local -z, which the board's quarter turn (-pi/2)
// points into the room; the text runs along local +x.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kitchen.h"

namespace {

constexpr int kWidth = 1024, kHeight = 512;
constexpr int kFrame = 36;
const Rgb kChalk = hex(0xfcfbf5);

struct Line {
  std::u32string text;
  int pixelSize;
  int baseline;
};

const Line kLines[] = {
    {U"Tavrelle", 140, 156},
    {U"A kitchen, six pizzas and five hundred ants", 32, 218},
    {U"Built with", 40, 280},
    {U"SDL2  \u00b7  OpenGL ES 3.0 / libepoxy", 44, 340},
    {U"stb_image  \u00b7  FreeType", 44, 394},
    {U"Liberation Sans  \u00b7  GoogleTest", 44, 448},
};

[[noreturn]] void fail(const char* what, const std::string& path) {
  std::fprintf(stderr, "kitchen_assets: %s %s\n", what, path.c_str());
  std::exit(1);
}

int measure(FT_Face face, const std::u32string& text) {
  int width = 0;
  for (char32_t c : text) {
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT)) continue;
    width += static_cast<int>(face->glyph->advance.x >> 6);
  }
  return width;
}

void drawLine(Image& img, FT_Face face, const Line& line) {
  FT_Set_Pixel_Sizes(face, 0, line.pixelSize);
  int penX = (kWidth - measure(face, line.text)) / 2;
  for (char32_t c : line.text) {
    if (FT_Load_Char(face, c, FT_LOAD_RENDER)) continue;
    const FT_GlyphSlot g = face->glyph;
    for (unsigned row = 0; row < g->bitmap.rows; ++row) {
      for (unsigned col = 0; col < g->bitmap.width; ++col) {
        const int x = penX + g->bitmap_left + static_cast<int>(col);
        const int y = line.baseline - g->bitmap_top + static_cast<int>(row);
        const float cover = g->bitmap.buffer[row * g->bitmap.pitch + col] / 255.0f;
        // Chalk is never quite solid.
        const float dust = 0.75f + 0.25f * hash01(x, y, 131);
        img.blend(x, y, kChalk, cover * dust);
      }
    }
    penX += static_cast<int>(g->advance.x >> 6);
  }
}

Image paint(const std::string& fontPath) {
  Image img(kWidth, kHeight);
  img.paint({0, 0, kWidth, kHeight}, [](float fx, float fy, Rgb) {
    // Frame: dark walnut, grain along the longer side.
    const float px = fx * kWidth, py = fy * kHeight;
    const bool horizontal = std::min(py, kHeight - py) < std::min(px, kWidth - px);
    const float along = horizontal ? fx * 4 : fy * 2, across = horizontal ? fy * 40 : fx * 80;
    const float g = std::sin(across * 3 + fbm(along, across * 0.2f, 3, 133) * 6);
    return hex(0x6b4426) * (0.85f + 0.15f * g);
  });
  img.bevel({0, 0, kWidth, kHeight}, 6, 1.25f, 0.7f);
  const PixRect board{kFrame, kFrame, kWidth - kFrame, kHeight - kFrame};
  img.paint(board, [](float fx, float fy, Rgb) {
    // Slate with wiped chalk clouds.
    return hex(0x2d4437) * (0.9f + 0.25f * fbm(fx * 5, fy * 3, 4, 137));
  });
  img.bevel(board, 4, 0.6f, 1.2f);

  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library)) fail("cannot start FreeType for", fontPath);
  if (FT_New_Face(library, fontPath.c_str(), 0, &face)) fail("cannot read font", fontPath);
  for (const Line& line : kLines) drawLine(img, face, line);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  // An underline under the title.
  img.fill({332, 174, 692, 178}, kChalk * 0.9f);
  return img;
}

}  // namespace

void makeCredits(Output& out, const std::string& fontPath) {
  const Image img = paint(fontPath);
  Mesh m;
  const UvRect frame = img.uv({4, 4, kFrame - 4, kHeight - 4});
  addBox(m, box(-2.5f, -1.25f, -0.03f, 2.5f, 1.25f, 0.04f), FaceUvs(frame).set(NegZ, img.uv({0, 0, kWidth, kHeight}, 0.5f)));
  out.mesh("credits", m, seenFromFrontAndAbove({0, 0, -1}));
  out.texture("creditsTexture.png", img);
}
