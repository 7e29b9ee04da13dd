// Test helper: where a field lies in one of the game's file formats, from the readers' own
// constants and layout, so the end-to-end cases that overwrite bytes of a run folder's files
// carry no offsets of their own. Prints one number:
//   format_offsets font glyphs            the first glyph record
//   format_offsets font glyph-count       how many glyph records follow it
//   format_offsets font glyph-bytes       the bytes of one record
//   format_offsets font atlas-size        the atlas width (the height follows it)
//   format_offsets container FILE attribute|texture NAME
//                                         the index or unit byte of that entry of FILE
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/font_file.h"
#include "formats/shader_container.h"

namespace {

constexpr size_t kFontAtlasSizeAt = formats::kFontHeaderBytes - 8;
constexpr size_t kFontGlyphsAt = kFontAtlasSizeAt - formats::kFontGlyphCount * formats::kFontGlyphRecordBytes;

int fail(const char* message) {
  std::fprintf(stderr, "format_offsets: %s\n", message);
  return 2;
}

int fontField(const std::string& field) {
  if (field == "glyphs") return std::printf("%zu\n", kFontGlyphsAt), 0;
  if (field == "glyph-count") return std::printf("%d\n", formats::kFontGlyphCount), 0;
  if (field == "glyph-bytes") return std::printf("%zu\n", formats::kFontGlyphRecordBytes), 0;
  if (field == "atlas-size") return std::printf("%zu\n", kFontAtlasSizeAt), 0;
  return fail("unknown font field");
}

// The container's tables in their order: attributes (name, index), textures (name, unit),
// constants (name, offset, size), each after a count byte.
int containerEntry(const char* file, const std::string& table, const std::string& name) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  formats::ShaderContainer container;
  if (!formats::readShaderContainer(bytes, container)) return fail("not a shader container");
  const int wanted = table == "attribute" ? 0 : table == "texture" ? 1 : -1;
  if (wanted < 0) return fail("unknown container table");
  // The reader has checked every count and name against the size: the walk stays inside.
  size_t at = 0;
  for (int t = 0; t <= wanted; ++t) {
    const int count = bytes[at++];
    for (int i = 0; i < count; ++i) {
      const size_t nameLength = std::strlen(reinterpret_cast<const char*>(&bytes[at]));
      if (t == wanted && name == std::string(reinterpret_cast<const char*>(&bytes[at]), nameLength))
        return std::printf("%zu\n", at + nameLength + 1), 0;
      at += nameLength + 2;  // the name, its end and its index or unit
    }
  }
  return fail("no such entry");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "font") return fontField(argv[2]);
  if (argc == 5 && std::string(argv[1]) == "container") return containerEntry(argv[2], argv[3], argv[4]);
  return fail("usage: format_offsets font FIELD | container FILE attribute|texture NAME");
}
