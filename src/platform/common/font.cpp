#include "platform/font.h"

#include <cmath>
#include <locale>
#include <map>
#include <sstream>
#include <vector>

#include "formats/font_file.h"
#include "platform/fatal.h"
#include "platform/files.h"

namespace platform {
namespace {

std::map<std::string, Font*>& fontCache() {
  // Fonts are never released. The cache is never destroyed either: torn down at exit it would
  // leave every font unreachable, which the leak checker rightly reports.
  static auto* cache = new std::map<std::string, Font*>;
  return *cache;
}

Font* createFont(const formats::FontFile& file) {
  Font* font = new Font;
  font->baseline = static_cast<float>(file.baseline);
  for (int i = 0; i < Font::kGlyphCount; ++i) {
    const formats::FontGlyphRecord& record = file.glyphs[i];
    FontGlyph& glyph = font->glyphs[i];
    glyph.x0 = record.x0;
    glyph.y0 = record.y0;
    glyph.x1 = record.x1;
    glyph.y1 = record.y1;
    glyph.xoff = record.xoff;
    glyph.yoff = record.yoff + font->baseline;
    glyph.xadvance = record.xadvance;
  }
  font->atlasWidth = file.atlasWidth;
  font->atlasHeight = file.atlasHeight;
  font->atlas = new Texture(file.levelWidth, file.levelHeight, TextureFormat::Grey8, file.levelPixels.data());
  return font;
}

// The glyph drawn for a code, or none: codes below 32 and codes the font has no glyph for.
const FontGlyph* drawnGlyph(const Font& font, int code) {
  const int index = code - Font::kFirstCode;
  if (index < 0 || index >= Font::kGlyphCount || font.glyphs[index].x0 < 0) return nullptr;
  return &font.glyphs[index];
}

}  // namespace

std::string fontFileName(const char* baseName, FontStyle style, float size) {
  std::ostringstream name;
  name.imbue(std::locale::classic());
  name << baseName;
  if (style.bold) name << "#Bold";
  if (style.italic) name << "#Italic";
  name << size << ".font";
  return name.str();
}

Font* loadFont(const char* baseName, FontStyle style, float size) {
  const std::string name = fontFileName(baseName, style, size);
  auto cached = fontCache().find(name);
  if (cached != fontCache().end()) return cached->second;

  std::vector<uint8_t> bytes;
  formats::FontFile file;
  if (!readWholeFile(name.c_str(), bytes) || !formats::readFontFile(bytes, file)) fatalCouldNotOpen(name.c_str());
  Font* font = createFont(file);
  font->baseName = baseName;
  font->style = style;
  font->size = size;
  fontCache()[name] = font;
  return font;
}

bool glyphQuad(const Font& font, int code, float penX, float penY, GlyphQuad& quad) {
  const FontGlyph* drawn = drawnGlyph(font, code);
  if (!drawn) return false;
  const FontGlyph& glyph = *drawn;
  // Snapped to whole pixels in floating point: a font file's offsets may be huge, infinite or
  // NaN, which no int holds. For real glyphs the sums are exact, as in integers.
  const float left = std::floor(penX + glyph.xoff + 0.5f);
  const float top = std::floor(penY + glyph.yoff + 0.5f);
  quad.left = left;
  quad.top = top;
  quad.right = left + static_cast<float>(glyph.x1 - glyph.x0);
  quad.bottom = top + static_cast<float>(glyph.y1 - glyph.y0);
  const float width = static_cast<float>(font.atlasWidth), height = static_cast<float>(font.atlasHeight);
  quad.s0 = glyph.x0 / width;
  quad.t0 = glyph.y0 / height;
  quad.s1 = glyph.x1 / width;
  quad.t1 = glyph.y1 / height;
  quad.xadvance = glyph.xadvance;
  return true;
}

float textWidth(const Font& font, const char* text) {
  float width = 0;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
    if (const FontGlyph* glyph = drawnGlyph(font, *c)) width += glyph->xadvance;
  return width;
}

}  // namespace platform
