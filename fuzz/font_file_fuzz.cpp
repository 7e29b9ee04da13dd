// libFuzzer target: the font file reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "formats/font_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  formats::FontFile file;
  if (formats::readFontFile({data, size}, file)) {
    // The chosen level lies inside the input and fits a texture.
    const uint8_t* pixels = file.levelPixels.data();
    if (pixels < data || pixels + file.levelPixels.size() > data + size) __builtin_trap();
    if (file.levelWidth <= 0 || file.levelHeight <= 0 || file.levelWidth > formats::kFontMaxTextureSide ||
        file.levelHeight > formats::kFontMaxTextureSide)
      __builtin_trap();
    if (file.levelPixels.size() != static_cast<size_t>(file.levelWidth) * static_cast<size_t>(file.levelHeight))
      __builtin_trap();
  }
  return 0;
}
