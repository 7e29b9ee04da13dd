#include "formats/settings_text.h"

namespace formats {
namespace {

// Well-formed UTF-8 without zero bytes (overlong forms and surrogates let through: a person's
// editor does not write them, and nothing here depends on them).
bool isText(std::span<const uint8_t> bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const uint8_t lead = bytes[i];
    if (lead == 0) return false;
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Each line without its line end, and whether it had one.
template <class Line>
void forEachLine(std::string_view text, Line line) {
  int number = 1;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      line(text, number, false);
      return;
    }
    line(text.substr(0, end), number++, true);
    text.remove_prefix(end + 1);
  }
}

// The key and value of a line, or false for a comment, a blank or a malformed line.
enum class LineKind { Entry, Other, Malformed };
LineKind splitLine(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view content = trim(line);
  if (content.empty() || content.front() == '#') return LineKind::Other;
  const size_t equals = content.find('=');
  if (equals == std::string_view::npos) return LineKind::Malformed;
  key = trim(content.substr(0, equals));
  value = trim(content.substr(equals + 1));
  return key.empty() ? LineKind::Malformed : LineKind::Entry;
}

}  // namespace

std::vector<SettingsEntry> readSettingsText(std::span<const uint8_t> bytes, SettingsTextFaults& faults) {
  faults = {};
  std::vector<SettingsEntry> entries;
  if (bytes.size() > kSettingsTextMaxBytes) {
    faults.tooLarge = true;
    return entries;
  }
  if (!isText(bytes)) {
    faults.notText = true;
    return entries;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  forEachLine(text, [&](std::string_view line, int number, bool ended) {
    std::string_view key, value;
    const LineKind kind = splitLine(line, key, value);
    if (!ended) {
      if (!trim(line).empty()) faults.cutShort = true;
      return;
    }
    if (kind == LineKind::Malformed) faults.malformedLines.push_back(number);
    if (kind == LineKind::Entry) entries.push_back({key, value, number});
  });
  return entries;
}

std::string settingsLine(std::string_view key, std::string_view value) {
  std::string line(key);
  line += " = ";
  line += value;
  return line;
}

std::string writeSettingsText(std::string_view previous, std::span<const SettingsEntry> entries) {
  std::vector<bool> written(entries.size(), false);
  std::string out;
  forEachLine(previous, [&](std::string_view line, int, bool) {
    std::string_view key, value;
    if (splitLine(line, key, value) == LineKind::Entry) {
      for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key != key) continue;
        if (!written[i]) out += settingsLine(key, entries[i].value) + '\n';
        written[i] = true;
        return;
      }
    }
    out += line;
    out += '\n';
  });
  for (size_t i = 0; i < entries.size(); ++i)
    if (!written[i]) out += settingsLine(entries[i].key, entries[i].value) + '\n';
  return out;
}

}  // namespace formats
