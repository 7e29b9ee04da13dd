/*
 * Serialises shader tables into the layout the reader parses, appending to one vector: attributes,
 * textures, constants, program. Counts and values are checked before they are narrowed to a byte,
 * and a failure drops the partial output by returning an empty vector. A successful result holds
 * at least the three count bytes, so an empty one can only mean refusal.
 */
#include "formats/shader_container.h"

namespace formats {
namespace {

constexpr size_t kMaxTableEntries = 255;
constexpr size_t kMaxNameLength = 254;  // the reader's limit, with the terminator 255

bool fitsByte(int value) { return value >= 0 && value <= 255; }

bool putName(std::vector<uint8_t>& out, const std::string& name) {
  // A zero inside the name would end it early for the reader and shift the fields after it.
  if (name.size() > kMaxNameLength || name.find('\0') != std::string::npos) return false;
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(0);
  return true;
}

bool putSlots(std::vector<uint8_t>& out, const std::vector<ShaderContainerContents::Slot>& table) {
  if (table.size() > kMaxTableEntries) return false;
  out.push_back(static_cast<uint8_t>(table.size()));
  for (const ShaderContainerContents::Slot& slot : table) {
    if (!fitsByte(slot.index) || !putName(out, slot.name)) return false;
    out.push_back(static_cast<uint8_t>(slot.index));
  }
  return true;
}

}  // namespace

std::vector<uint8_t> writeShaderContainer(const ShaderContainerContents& contents) {
  std::vector<uint8_t> out;
  if (!putSlots(out, contents.attributes) || !putSlots(out, contents.textures)) return {};
  if (contents.constants.size() > kMaxTableEntries) return {};
  out.push_back(static_cast<uint8_t>(contents.constants.size()));
  for (const ShaderContainerContents::Constant& constant : contents.constants) {
    if (!fitsByte(constant.offset) || !fitsByte(constant.size) || !putName(out, constant.name)) return {};
    out.push_back(static_cast<uint8_t>(constant.offset));
    out.push_back(static_cast<uint8_t>(constant.size));
  }
  out.insert(out.end(), contents.program.begin(), contents.program.end());
  return out;
}

}  // namespace formats
