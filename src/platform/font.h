#pragma once
// Bitmap fonts: loaded by base name, style and size from "<base>[#Bold][#Italic]<size>.font",
// kept in a cache for the whole run, laid out glyph by glyph into quads for the painter.
#include <string>

#include "platform/graphics.h"

namespace platform {

struct FontStyle {
  bool bold = false;
  bool italic = false;
  bool underlined = false;  // stored, not part of the file name
};

struct FontGlyph {
  int x0 = -1, y0 = 0, x1 = 0, y1 = 0;  // atlas pixels of level 0; x0 < 0: no glyph
  float xoff = 0;
  float yoff = 0;                       // from the top of the line: the baseline is added
  float xadvance = 0;
};

struct Font {
  static constexpr int kFirstCode = 32;
  static constexpr int kGlyphCount = 224;

  std::string baseName;
  FontStyle style;
  float size = 0;
  FontGlyph glyphs[kGlyphCount];
  float baseline = 0;
  int atlasWidth = 0, atlasHeight = 0;  // level 0 as stored, also when a smaller level was loaded
  Texture* atlas = nullptr;             // the loaded level, one grey channel
};

// "Data/Fonts/arial" + "#Bold" + "#Italic" + size as a default stream writes a float + ".font"
std::string fontFileName(const char* baseName, FontStyle style, float size);

// Cached: the same name gives the same font and the file is read once. A missing or malformed
// file ends the program with "Could not open file %s.".
Font* loadFont(const char* baseName, FontStyle style, float size);

struct GlyphQuad {
  float left = 0, top = 0, right = 0, bottom = 0;  // screen pixels, corners snapped to whole pixels
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;            // atlas coordinates over the level-0 size
  float xadvance = 0;
};

// False for codes below 32 and for codes the font has no glyph for.
bool glyphQuad(const Font& font, int code, float penX, float penY, GlyphQuad& quad);

// How far the painter's pen moves over `text`: the advances of the glyphs it draws, so a code
// without a glyph adds nothing, whatever advance its record holds.
float textWidth(const Font& font, const char* text);

}  // namespace platform
