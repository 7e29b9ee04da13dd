#pragma once
// Reader of the compiled shader container: a header of name tables, then the program.
//   attribute count, (name\0, index) x count
//   texture count,   (name\0, unit)  x count
//   constant count,  (name\0, offset, size) x count
//   program bytes (the rest of the file)
// Every count, index, offset and size is one unsigned byte.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace formats {

struct ConstantEntry {
  uint8_t offset = 0;
  uint8_t size = 0;
};

struct ShaderContainer {
  std::map<std::string, int> attributes;
  std::map<std::string, int> textures;
  std::map<std::string, ConstantEntry> constants;
  int constantBlockSize = 0;          // offset + size of the last listed constant; 0 when none
  std::span<const uint8_t> program;   // the program bytes, inside the caller's buffer
};

// False when the tables run past the end of the bytes or a name has no terminator within
// 255 bytes; nothing is ever read outside `bytes`.
bool readShaderContainer(std::span<const uint8_t> bytes, ShaderContainer& out);

// What the writer stores, table by table in file order (a repeated name is written twice).
struct ShaderContainerContents {
  struct Slot {
    std::string name;
    int index = 0;  // attribute index or texture unit
  };
  struct Constant {
    std::string name;
    int offset = 0, size = 0;
  };
  std::vector<Slot> attributes;
  std::vector<Slot> textures;
  std::vector<Constant> constants;
  std::string program;
};

// The container's bytes; empty when a table has more than 255 entries, a name is longer than
// 254 bytes or holds a zero byte, or an index, unit, offset or size does not fit its byte.
std::vector<uint8_t> writeShaderContainer(const ShaderContainerContents& contents);

}  // namespace formats
