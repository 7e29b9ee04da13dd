// The whole game on broken data: one data file of the run folder replaced by a truncated, empty,
// garbage or hostile variant. The game must either run as usual or end with the one-line report
// "Could not open file <path>." and exit code 1: never a signal, a hang or a sanitizer report.
// Files read at start-up are tried with the headless game; the pizza's files, read only on a
// click, with the replay player and a script that places and removes a pizza, and the scent
// cloud's program, read when the cloud first shows, with one that presses F2 twice.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "formats/font_file.h"
#include "support/png_bytes.h"
#include "support/read_file.h"
#include "support/run_program.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

enum class Outcome {
  Runs,      // exit 0, nothing on standard error
  Rejected,  // exit 1, "Could not open file <path>." and nothing else
  Either,    // one of the two: the reader may or may not make sense of the bytes
};

struct BadFile {
  const char* file;
  const char* variant;
  std::function<Bytes(const Bytes&)> make;
  Outcome outcome;
  // The most the game's process may hold resident at its peak above what it holds on its own data;
  // 0: not measured.
  int extraMegabytes = 0;
};

// ---- variants of any file ----

Bytes empty(const Bytes&) { return {}; }
Bytes firstHalf(const Bytes& b) { return Bytes(b.begin(), b.begin() + b.size() / 2); }
Bytes cutTo(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + std::min(n, b.size())); }

// Deterministic noise of the original's size.
Bytes garbage(const Bytes& b) {
  Bytes out(b.size() ? b.size() : 1000);
  uint32_t x = 2463534242u;
  for (uint8_t& byte : out) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    byte = static_cast<uint8_t>(x);
  }
  return out;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::function<Bytes(const Bytes&)> replacedBy(std::string s) {
  return [s](const Bytes&) { return text(s); };
}
Bytes withText(const Bytes& b, const std::string& s) {
  Bytes out = b;
  out.insert(out.end(), s.begin(), s.end());
  return out;
}
std::function<Bytes(const Bytes&)> appended(std::string s) {
  return [s](const Bytes& b) { return withText(b, s); };
}

// ---- OBJ text ----

std::string repeated(const std::string& line, int times) {
  std::string out;
  out.reserve(line.size() * times);
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

const std::string kHugeIndices =
    "f 2147483648 1 2\nf 4294967297 1 2\nf 99999999999999999999999 1 2\nf 1 2 0x7fffffff\nf 1 2 3 2147483647\n";
const std::string kNegativeIndices = "f -1 -2 -3\nf 1 -1 2\nf -2147483648 1 2\nf 1/-1/-1 2/-1 3//-1\n";
const std::string kZeroIndices = "f 0 0 0\nf 1/0/0 2/0/0 3/0/0\nf 1 2 3 0\n";
const std::string kAttributeIndices = "f 1/999999/999999 2/4294967296/1 3/0x7fffffff/0x7fffffff\n";
const std::string kFunnyNumbers =
    "v nan inf -inf\nv 1e39 -1e39 1e308\nv 1e-50 0x1p4 .\nv - + e5\nvt nan 1e39\nvn inf -inf nan\n"
    "v 340282366920938463463374607431768211456 1 1\nf -3 -2 -1\n";
const std::string kManyCorners = "f 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\nf 1\nf\nf 1 2\n";
constexpr char kOddLines[] = "v 1\t2\r3\n\0\0\0v\0 1 2 3\nf\t1 2 3\r\n \n\n\n#\n";
const std::string kOddBytes(kOddLines, sizeof kOddLines - 1);  // with its NUL bytes

// Collider boxes: one group of vertices per box, groups ended by "s" lines.
std::string boxGroup(const std::string& a, const std::string& b) { return "v " + a + "\nv " + b + "\ns 1\n"; }

std::vector<BadFile> objCases(const char* file, bool collider) {
  std::vector<BadFile> cases = {
      {file, "empty", empty, Outcome::Runs},
      {file, "first_half", firstHalf, Outcome::Runs},
      {file, "cut_mid_number", [](const Bytes& b) { return cutTo(b, 12); }, Outcome::Runs},
      {file, "garbage", garbage, Outcome::Runs},
      {file, "huge_indices", appended(kHugeIndices), Outcome::Runs},
      {file, "negative_indices", appended(kNegativeIndices), Outcome::Runs},
      {file, "zero_indices", appended(kZeroIndices), Outcome::Runs},
      {file, "attribute_indices_out_of_range", appended(kAttributeIndices), Outcome::Runs},
      {file, "nan_and_huge_numbers", appended(kFunnyNumbers), Outcome::Runs},
      {file, "many_corners", appended(kManyCorners), Outcome::Runs},
      {file, "nul_tab_and_cr", appended(kOddBytes), Outcome::Runs},
      // The large texts are made when the case runs: made here, every start of the test
      // program would hold megabytes of them for each file.
      {file, "one_long_line_without_feed", [](const Bytes& b) { return withText(b, "v " + std::string(1 << 20, '9')); },
       Outcome::Runs},
      {file, "faces_only", [](const Bytes&) { return text(repeated("f 1 2 3\n", 1000)); }, Outcome::Runs},
      // Counts far past the real files': every line a vertex or a triangle.
      {file, "huge_counts",
       [](const Bytes& b) {
         return withText(b, repeated("v 1 2 3\n", 200000) + repeated("f 1 2 3 4\nf -1 1 200000\n", 200000));
       },
       Outcome::Runs},
  };
  if (collider) {
    const std::vector<BadFile> boxes = {
        {file, "nan_box", replacedBy(boxGroup("nan nan nan", "nan nan nan")), Outcome::Runs},
        {file, "infinite_box", replacedBy(boxGroup("-1e39 -1e39 -1e39", "1e39 1e39 1e39")), Outcome::Runs},
        {file, "box_around_everything", replacedBy(boxGroup("-1e30 -1e30 -1e30", "1e30 1e30 1e30")), Outcome::Runs},
        {file, "flat_box_on_the_camera", replacedBy(boxGroup("-100 0 -100", "100 0 100")), Outcome::Runs},
        {file, "inside_out_box", replacedBy(boxGroup("1 1 1", "1 1 1") + "v 5 5 5\n"), Outcome::Runs},
        {file, "groups_without_vertices", replacedBy(repeated("s 1\n", 100) + "s"), Outcome::Runs},
        {file, "hundred_boxes", replacedBy(repeated(boxGroup("0 0 0", "1 1 1"), 100)), Outcome::Runs},
        {file, "vertex_without_numbers", replacedBy("v\nv\ns\n"), Outcome::Runs},
    };
    cases.insert(cases.end(), boxes.begin(), boxes.end());
  }
  return cases;
}

// ---- PNG ----

uint32_t crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

uint32_t bigEndian(const Bytes& b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}
void putBigEndian(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// Offset of the first chunk of that type (its length field); the file's size when there is none.
size_t chunkAt(const Bytes& png, const char* type) {
  for (size_t at = 8; at + 12 <= png.size(); at += 12 + bigEndian(png, at))
    if (std::memcmp(&png[at + 4], type, 4) == 0) return at;
  return png.size();
}

void fixCrc(Bytes& png, size_t chunk) {
  const uint32_t length = bigEndian(png, chunk);
  putBigEndian(png, chunk + 8 + length, crc32(&png[chunk + 4], 4 + length));
}

// The header with other fields; the checksum made right again, so only the values are wrong.
std::function<Bytes(const Bytes&)> header(uint32_t width, uint32_t height, int depth = -1, int colour = -1) {
  return [=](const Bytes& original) {
    Bytes png = original;
    const size_t ihdr = chunkAt(png, "IHDR");
    putBigEndian(png, ihdr + 8, width);
    putBigEndian(png, ihdr + 12, height);
    if (depth >= 0) png[ihdr + 16] = static_cast<uint8_t>(depth);
    if (colour >= 0) png[ihdr + 17] = static_cast<uint8_t>(colour);
    fixCrc(png, ihdr);
    return png;
  };
}

Bytes originalSize(const Bytes& png) {
  const size_t ihdr = chunkAt(png, "IHDR");
  return {png[ihdr + 8], png[ihdr + 9], png[ihdr + 10], png[ihdr + 11],
          png[ihdr + 12], png[ihdr + 13], png[ihdr + 14], png[ihdr + 15]};
}

Bytes badCrc(const Bytes& original) {
  Bytes png = original;
  const size_t ihdr = chunkAt(png, "IHDR");
  png[ihdr + 8 + 13] ^= 0xFF;
  return png;
}

// The zlib stream of the first IDAT spoiled at `offset` (bytes into the stream), checksum fixed.
std::function<Bytes(const Bytes&)> spoiledZlib(size_t offset, uint8_t mask) {
  return [=](const Bytes& original) {
    Bytes png = original;
    const size_t idat = chunkAt(png, "IDAT");
    const uint32_t length = bigEndian(png, idat);
    for (size_t i = offset; i < length && i < offset + 16; ++i) png[idat + 8 + i] ^= mask;
    fixCrc(png, idat);
    return png;
  };
}

Bytes hugeChunkLength(const Bytes& original) {
  Bytes png = original;
  putBigEndian(png, chunkAt(png, "IDAT"), 0x7FFFFFFFu);
  return png;
}

Bytes signatureOnly(const Bytes& png) { return cutTo(png, 8); }
Bytes headerOnly(const Bytes& png) { return cutTo(png, chunkAt(png, "IDAT")); }

std::vector<BadFile> pngCases(const char* file) {
  return {
      {file, "empty", empty, Outcome::Rejected},
      {file, "signature_only", signatureOnly, Outcome::Rejected},
      {file, "header_only", headerOnly, Outcome::Rejected},
      {file, "first_half", firstHalf, Outcome::Rejected},
      {file, "garbage", garbage, Outcome::Rejected},
      {file, "huge_dimensions", header(0x7FFFFFFFu, 0x7FFFFFFFu), Outcome::Rejected},
      {file, "dimensions_past_2_to_31", header(0x80000000u, 0xFFFFFFFFu), Outcome::Rejected},
      {file, "hundred_thousand_square", header(100000, 100000), Outcome::Rejected},
      {file, "largest_accepted_size_without_pixels", header(8192, 8192), Outcome::Rejected},
      {file, "zero_width", header(0, 64), Outcome::Rejected},
      {file, "sixteen_bit_claim",
       [](const Bytes& b) {
         const Bytes s = originalSize(b);
         return header(bigEndian(s, 0), bigEndian(s, 4), 16)(b);
       },
       Outcome::Rejected},
      {file, "palette_without_palette",
       [](const Bytes& b) {
         const Bytes s = originalSize(b);
         return header(bigEndian(s, 0), bigEndian(s, 4), 8, 3)(b);
       },
       Outcome::Rejected},
      {file, "bad_crc", badCrc, Outcome::Either},
      {file, "bad_zlib_header", spoiledZlib(0, 0xFF), Outcome::Rejected},
      {file, "bad_zlib_stream", spoiledZlib(40, 0x5A), Outcome::Either},
      {file, "chunk_length_past_the_end", hugeChunkLength, Outcome::Rejected},
  };
}

// ---- font file ----

constexpr size_t kAtlasSizeAt = formats::kFontHeaderBytes - 8;

void putInt32(Bytes& b, size_t at, int32_t value) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}
int32_t int32At(const Bytes& b, size_t at) {
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

std::function<Bytes(const Bytes&)> atlas(int32_t width, int32_t height) {
  return [=](const Bytes& original) {
    Bytes font = original;
    putInt32(font, kAtlasSizeAt, width);
    putInt32(font, kAtlasSizeAt + 4, height);
    return font;
  };
}

// One pixel row more than the file holds.
Bytes atlasLargerThanTheFile(const Bytes& font) {
  const int32_t width = int32At(font, kAtlasSizeAt), height = int32At(font, kAtlasSizeAt + 4);
  return atlas(width, height + 1)(font);
}

// Every glyph record rewritten by `write(record bytes)`.
std::function<Bytes(const Bytes&)> glyphs(std::function<void(uint8_t*)> write) {
  return [=](const Bytes& original) {
    Bytes font = original;
    for (int i = 0; i < formats::kFontGlyphCount; ++i) write(&font[16 + i * formats::kFontGlyphRecordBytes]);
    return font;
  };
}

void putFloat(uint8_t* p, float value) { std::memcpy(p, &value, 4); }  // little-endian machine
void putInt16(uint8_t* p, int value) {
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

std::vector<BadFile> fontCases(const char* file) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  return {
      {file, "empty", empty, Outcome::Rejected},
      {file, "header_cut", [](const Bytes& b) { return cutTo(b, 4000); }, Outcome::Rejected},
      {file, "pixels_cut", [](const Bytes& b) { return cutTo(b, b.size() - 100); }, Outcome::Rejected},
      {file, "garbage", garbage, Outcome::Rejected},
      {file, "atlas_larger_than_the_file", atlasLargerThanTheFile, Outcome::Rejected},
      {file, "atlas_of_2_to_31_pixels", atlas(65536, 32768), Outcome::Rejected},
      {file, "atlas_of_2_to_62_pixels", atlas(0x7FFFFFFF, 0x7FFFFFFF), Outcome::Rejected},
      {file, "atlas_one_pixel_high_and_2_to_30_wide", atlas(1 << 30, 1), Outcome::Rejected},
      {file, "negative_atlas", atlas(-256, 256), Outcome::Rejected},
      {file, "zero_atlas", atlas(0, 0), Outcome::Rejected},
      {file, "atlas_smaller_than_stored", atlas(1, 1), Outcome::Runs},
      {file, "glyphs_outside_the_atlas",
       glyphs([](uint8_t* g) {
         putInt16(g, 32767);
         putInt16(g + 2, -32768);
         putInt16(g + 4, -32768);
         putInt16(g + 6, 32767);
       }),
       Outcome::Runs},
      {file, "nan_glyph_offsets", glyphs([=](uint8_t* g) { putFloat(g + 8, nan), putFloat(g + 12, nan), putFloat(g + 16, nan); }),
       Outcome::Runs},
      {file, "infinite_glyph_offsets",
       glyphs([=](uint8_t* g) { putFloat(g + 8, -inf), putFloat(g + 12, inf), putFloat(g + 16, inf); }), Outcome::Runs},
      {file, "huge_glyph_offsets",
       glyphs([](uint8_t* g) {
         putInt16(g, 0), putInt16(g + 4, -32768);
         putFloat(g + 8, -3e38f), putFloat(g + 12, 3e38f), putFloat(g + 16, 1e38f);
       }),
       Outcome::Runs},
      {file, "huge_baseline", [](const Bytes& b) {
         Bytes font = b;
         putInt32(font, 4, 0x7FFFFFFF);
         return font;
       },
       Outcome::Runs},
  };
}

// ---- shader container ----

Bytes unterminatedName(const Bytes&) {
  Bytes out(301, 'a');  // one attribute, then a name that never ends
  out[0] = 1;
  return out;
}

// A full table of names that stops short.
Bytes hugeCounts(const Bytes&) { return text(std::string("\xff" "pos\0\x01" "uv\0\x02", 11)); }

// Walks the three tables of a container (a count, then per entry a name and its byte, two in the
// third table), hands `field` the offset of every byte after a name and returns the offset of
// the program that follows.
size_t walkTables(const Bytes& bytes, const std::function<void(size_t)>& field) {
  size_t pos = 0;
  for (int table = 0; table < 3; ++table) {
    const int count = bytes.at(pos++);
    for (int i = 0; i < count; ++i) {
      while (bytes.at(pos) != 0) ++pos;
      ++pos;
      for (int b = 0; b < (table == 2 ? 2 : 1); ++b) field(pos++);
    }
  }
  return pos;
}

// Every index, unit, offset and size of the original set to 255.
Bytes allIndices255(const Bytes& original) {
  Bytes out = original;
  walkTables(out, [&](size_t at) { out.at(at) = 255; });
  return out;
}

// The tables kept, the program replaced.
std::function<Bytes(const Bytes&)> program(std::string source) {
  return [source](const Bytes& original) {
    Bytes out = original;
    out.resize(walkTables(out, [](size_t) {}));
    out.insert(out.end(), source.begin(), source.end());
    return out;
  };
}

std::vector<BadFile> containerCases(const char* file) {
  return {
      {file, "empty", empty, Outcome::Rejected},
      // Three bytes in, or one short of the tables' end where three empty tables are the whole.
      {file, "cut_in_the_tables", [](const Bytes& b) { return cutTo(b, std::min<size_t>(3, walkTables(b, [](size_t) {}) - 1)); },
       Outcome::Rejected},
      {file, "garbage", garbage, Outcome::Either},
      {file, "unterminated_name", unterminatedName, Outcome::Rejected},
      {file, "huge_counts", hugeCounts, Outcome::Rejected},
      {file, "every_index_255", allIndices255, Outcome::Runs},
      // The headless device compiles nothing: only the real one can refuse the program.
      {file, "garbage_program", program("\x01\xff this is not a program {{{"), Outcome::Runs},
      {file, "no_program", program(""), Outcome::Runs},
  };
}

// ---- hostile sizes, held to a memory budget ----

// The budgets: a mesh file of at most 8 MB, read into a small multiple of its size; no image wider
// or taller than 4096 is decoded. A headless game of the kitchen holds some 12 MB on its own.
std::vector<BadFile> hostileSizeCases() {
  constexpr size_t kMeshLimit = 8 << 20;
  const char* mesh = "Data/Meshes/table.obj";
  const char* texture = "Data/Textures/marble_tile.png";
  return {
      {mesh, "bare_faces_past_the_budget", [=](const Bytes&) { return text(repeated("f\n", kMeshLimit / 2 + 1)); },
       Outcome::Rejected, 30},
      {mesh, "bare_faces", [=](const Bytes&) { return text(repeated("f\n", kMeshLimit / 2 - 1000)); }, Outcome::Runs,
       30},
      {mesh, "bare_vertices", [=](const Bytes&) { return text(repeated("v\n", kMeshLimit / 2 - 1000)); },
       Outcome::Runs, 30},
      {mesh, "quads",
       [=](const Bytes&) { return text(repeated("v 1 2 3\n", 4) + repeated("f 1 2 3 4\n", kMeshLimit / 10 - 100)); },
       Outcome::Runs, 80},
      {texture, "8192_square", [](const Bytes&) { return blackPng(8192, 8192); }, Outcome::Rejected, 30},
      {texture, "4097_wide", [](const Bytes&) { return blackPng(4097, 1); }, Outcome::Rejected, 30},
  };
}

std::vector<BadFile> allCases() {
  std::vector<BadFile> cases;
  auto add = [&](std::vector<BadFile> more) { cases.insert(cases.end(), more.begin(), more.end()); };
  add(objCases("Data/Meshes/room_floor.obj", false));
  add(objCases("Data/Meshes/cupboard.obj", false));
  add(objCases("Data/Meshes/ant_body.obj", false));
  add(objCases("Data/Meshes/pizza.obj", false));
  add(objCases("Data/Meshes/room_floor_collider.obj", true));
  add(objCases("Data/Meshes/table_collider.obj", true));
  add(objCases("Data/Meshes/fridge_door_collider.obj", true));
  add(objCases("Data/Meshes/pizza_collider.obj", true));
  add(objCases("Data/Meshes/fridge_trigger.obj", true));
  add(pngCases("Data/Textures/marble_tile.png"));
  add(pngCases("Data/Textures/black.png"));
  add(pngCases("Data/Textures/pizza.png"));
  add(fontCases("Data/Fonts/arial24.font"));
  add(fontCases("Data/Fonts/arial14.font"));
  add(containerCases("shader.vert"));
  add(containerCases("shader.frag"));
  add(containerCases("painter-text.frag"));
  add(containerCases("scent-cloud.vert"));
  add(containerCases("scent-cloud.frag"));
  add(hostileSizeCases());
  return cases;
}

// The input that makes the game read a file it does not read at start-up; none for the others.
const char* scriptReading(const std::string& file) {
  // Place a pizza on what the camera faces, look at it, take it away, place another, R.
  if (file.find("/pizza") != std::string::npos)
    return "0.10 press 0\n0.20 press 0\n0.30 press 0\n0.40 keydown R\n0.45 keyup R\n0.50 press 0\n";
  // The map, then the cloud.
  if (file.find("scent-cloud") != std::string::npos)
    return "0.10 keydown F2\n0.15 keyup F2\n0.20 keydown F2\n0.25 keyup F2\n";
  return nullptr;
}

// ---- running the game ----

Bytes readBytes(const fs::path& path) {
  const std::string s = readFile(path);
  return Bytes(s.begin(), s.end());
}

// A run folder of its own: hard links to the built one, so a case costs no copying; the file
// under test is unlinked before it is written, which leaves the built one alone.
class BadDataTest : public testing::TestWithParam<BadFile> {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(TAVRELLE_RUN_DIR) / "Data" / "Meshes" / "room_floor.obj"))
      GTEST_SKIP() << "the run folder has no kitchen data yet";
    char pattern[] = "/tmp/tavrelle_bad_data_XXXXXX";
    scratch_ = mkdtemp(pattern);
    folder_ = scratch_ / "run";
    fs::copy(TAVRELLE_RUN_DIR, folder_, fs::copy_options::recursive | fs::copy_options::create_hard_links);
  }
  void TearDown() override {
    if (!scratch_.empty()) fs::remove_all(scratch_);
  }

  fs::path scratch_, folder_;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// The game's peak resident size on the data as built, measured once.
long ownPeakKilobytes() {
  static const long peak =
      runProgram(TAVRELLE_RUN_DIR, {TAVRELLE_HEADLESS_BINARY}, {{"TAVRELLE_HEADLESS_FRAMES", "30"}}, std::chrono::seconds(120))
          .peakKilobytes;
  return peak;
}

TEST_P(BadDataTest, RunsOrEndsWithACleanReport) {
  const BadFile& bad = GetParam();
  const fs::path target = folder_ / bad.file;
  const Bytes variant = bad.make(readBytes(target));
  fs::remove(target);
  std::ofstream(target, std::ios::binary).write(reinterpret_cast<const char*>(variant.data()), variant.size());

  std::vector<std::string> command = {TAVRELLE_HEADLESS_BINARY};
  if (const char* script = scriptReading(bad.file)) {
    std::ofstream(scratch_ / "script.txt") << script;
    command = {TAVRELLE_REPLAY_BINARY, "40", (scratch_ / "script.txt").string()};
  }
  const ProgramRun run = runProgram(folder_, command, {{"TAVRELLE_HEADLESS_FRAMES", "30"}}, std::chrono::seconds(120));

  ASSERT_NE(run.exitCode, -1) << "no end within 120 s";
  ASSERT_LT(run.exitCode, 128) << "killed by signal " << run.exitCode - 128 << "\n" << run.errors;
  const std::string report = std::string("Could not open file ") + bad.file + ".\n";
  const bool ran = run.exitCode == 0 && run.errors.empty();
  const bool rejected = run.exitCode == 1 && run.errors == report;
  switch (bad.outcome) {
    case Outcome::Runs: EXPECT_TRUE(ran) << "exit code " << run.exitCode << "\n" << run.errors; break;
    case Outcome::Rejected: EXPECT_TRUE(rejected) << "exit code " << run.exitCode << "\n" << run.errors; break;
    case Outcome::Either: EXPECT_TRUE(ran || rejected) << "exit code " << run.exitCode << "\n" << run.errors; break;
  }
  // A sanitizer's shadow memory and quarantine are not the game's: the budget is held in the
  // builds without one.
  if (bad.extraMegabytes > 0 && !kSanitized) {
    EXPECT_LE(run.peakKilobytes, ownPeakKilobytes() + bad.extraMegabytes * 1024L) << "the game's peak resident size";
  }
}

std::string caseName(const testing::TestParamInfo<BadFile>& info) {
  std::string name = fs::path(info.param.file).filename().string() + "_" + info.param.variant;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfFile, BadDataTest, testing::ValuesIn(allCases()), caseName);

}  // namespace
