/*
 * Parses a compiled shader front to back with one cursor: two name-to-index tables, then the
 * constants, and what is left over is the program. Each read checks the remaining bytes first, and
 * the first failure ends the parse with `out` partly filled. The program is a view, so the
 * caller's buffer must outlive it.
 */
#include "formats/shader_container.h"

namespace formats {
namespace {

constexpr size_t kMaxNameBytes = 255;  // 254 characters and the terminator

struct Cursor {
  std::span<const uint8_t> bytes;
  size_t pos = 0;

  bool byte(uint8_t& out) {
    if (pos >= bytes.size()) return false;
    out = bytes[pos++];
    return true;
  }
  bool name(std::string& out) {
    // The limit counts the terminator: 254 characters and a zero pass, 255 characters fail.
    const size_t limit = std::min(bytes.size(), pos + kMaxNameBytes);
    for (size_t i = pos; i < limit; ++i) {
      if (bytes[i] == 0) {
        out.assign(reinterpret_cast<const char*>(bytes.data() + pos), i - pos);
        pos = i + 1;
        return true;
      }
    }
    return false;
  }
};

bool readIndexTable(Cursor& cursor, std::map<std::string, int>& table) {
  uint8_t count;
  if (!cursor.byte(count)) return false;
  for (int i = 0; i < count; ++i) {
    std::string name;
    uint8_t index;
    if (!cursor.name(name) || !cursor.byte(index)) return false;
    table[name] = index;  // a repeated name keeps the later value
  }
  return true;
}

}  // namespace

bool readShaderContainer(std::span<const uint8_t> bytes, ShaderContainer& out) {
  out = ShaderContainer{};
  Cursor cursor{bytes};
  if (!readIndexTable(cursor, out.attributes)) return false;
  if (!readIndexTable(cursor, out.textures)) return false;
  uint8_t count;
  if (!cursor.byte(count)) return false;
  for (int i = 0; i < count; ++i) {
    std::string name;
    ConstantEntry entry;
    if (!cursor.name(name) || !cursor.byte(entry.offset) || !cursor.byte(entry.size)) return false;
    out.constants[name] = entry;
    // File order decides: entries (16, 16) then (0, 16) leave 16, not 32.
    out.constantBlockSize = entry.offset + entry.size;
  }
  out.program = bytes.subspan(cursor.pos);
  return true;
}

}  // namespace formats
