/*
 * Turns RGBA pixels into a PNG through libpng, choosing the format by counting colours. The pixels
 * are first indexed against a palette built on the way; an empty result means there were too many
 * colours, and the raw RGBA rows are written instead. Both forms share one writing path that
 * differs only in header, palette chunks and row stride.
 */
#include "png_file.h"

#include <png.h>

#include <cstdio>
#include <map>

namespace {

// The palette of the picture and each pixel's index in it; empty when it has more than 256 colours.
struct Indexed {
  std::vector<png_color> colours;
  std::vector<png_byte> alpha;
  std::vector<png_byte> pixels;
};

Indexed index(const std::vector<uint8_t>& rgba) {
  Indexed out;
  std::map<uint32_t, png_byte> seen;
  out.pixels.reserve(rgba.size() / 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    // Alpha is part of the key: one colour at two transparencies takes two palette entries.
    const uint32_t key = rgba[i] << 24 | rgba[i + 1] << 16 | rgba[i + 2] << 8 | rgba[i + 3];
    auto found = seen.find(key);
    if (found == seen.end()) {
      // Indices are single bytes, so a 257th colour abandons the palette.
      if (seen.size() == 256) return {};
      // The map's size before insertion is the position the new colour takes in both lists below.
      found = seen.emplace(key, static_cast<png_byte>(seen.size())).first;
      out.colours.push_back({rgba[i], rgba[i + 1], rgba[i + 2]});
      out.alpha.push_back(rgba[i + 3]);
    }
    out.pixels.push_back(found->second);
  }
  return out;
}

}  // namespace

bool writePng(const std::string& path, int size, const std::vector<uint8_t>& rgba) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const Indexed indexed = index(rgba);
  const bool palette = !indexed.pixels.empty();
  volatile bool written = false;  // read after a longjmp from libpng
  // libpng reports errors by jumping back here, which then skips to the cleanup. The indexed
  // picture is built beforehand so that no jump passes over its destructor.
  if (info && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, size, size, 8, palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (palette) {
      png_set_PLTE(png, info, indexed.colours.data(), static_cast<int>(indexed.colours.size()));
      png_set_tRNS(png, info, indexed.alpha.data(), static_cast<int>(indexed.alpha.size()), nullptr);
    }
    png_write_info(png, info);
    const png_byte* pixels = palette ? indexed.pixels.data() : rgba.data();
    const size_t stride = static_cast<size_t>(size) * (palette ? 1 : 4);
    for (int y = 0; y < size; ++y) png_write_row(png, pixels + y * stride);
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(&png, info ? &info : nullptr);
  return std::fclose(file) == 0 && written;
}
