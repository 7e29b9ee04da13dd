// libFuzzer target: the settings text on arbitrary bytes, and the writer over what it read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/settings_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  formats::SettingsTextFaults faults;
  const std::vector<formats::SettingsEntry> entries = formats::readSettingsText(bytes, faults);
  const char* begin = reinterpret_cast<const char*>(data);
  for (const formats::SettingsEntry& entry : entries) {
    // Inside the bytes, trimmed, and never a comment.
    if (entry.key.empty() || entry.key.data() < begin || entry.value.data() + entry.value.size() > begin + size)
      __builtin_trap();
    if (entry.key.front() == '#' || entry.key.front() == ' ' || entry.key.back() == ' ') __builtin_trap();
  }
  if (faults.tooLarge && !entries.empty()) __builtin_trap();
  if (faults.tooLarge) return 0;

  // Written back over itself, the text keeps no line that was not read: it reads back without a
  // fault, every line ended, with as many entries as the keys it had.
  const std::string text(begin, size);
  const std::string written = formats::writeSettingsText(text, entries);
  formats::SettingsTextFaults again;
  const std::vector<formats::SettingsEntry> reread = formats::readSettingsText(
      {reinterpret_cast<const uint8_t*>(written.data()), written.size()}, again);
  const std::string_view body = std::string_view(written).substr(written.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0);
  if (!body.empty() && body.back() != '\n') __builtin_trap();
  if (written.size() <= formats::kSettingsTextMaxBytes && again.any()) __builtin_trap();
  if (!again.tooLarge && reread.size() > entries.size()) __builtin_trap();
  return 0;
}
