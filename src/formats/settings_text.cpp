/*
 * Reads "key = value" text into entries, and rewrites such text with new values while keeping its
 * comments, unknown keys and line order. Reading and rewriting both go through forEachLine and
 * splitLine, so they agree on what counts as an entry. Merging compares two texts entry by entry
 * and hands only the differences to the rewriting step, which applies them to a third.
 */
#include "formats/settings_text.h"

#include <algorithm>

namespace formats {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Well-formed UTF-8 without zero bytes (overlong forms and surrogates let through: a person's
// editor does not write them, and nothing here depends on them).
bool isText(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    if (lead == 0) return false;
    // The lead byte's high bits give the sequence length: 0xC3 >> 5 is 6, so two bytes. A
    // continuation byte in lead position, such as 0x80, matches no case and gets 0.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // Tested before the continuation bytes are read, so a sequence cut off by the end of the line
    // is refused, not read past.
    if (length == 0 || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<uint8_t>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

// Spaces, tabs, a CR, and the zero-width no-break space a byte-order mark is (an editor may leave
// one inside the text too), at either end.
std::string_view trim(std::string_view text) {
  // Repeats until a pass removes nothing, since taking off a mark can expose blanks and the
  // reverse: mark, space, mark, "x" needs two passes to reach "x" and a third to see no change.
  // Starting one above the size forces the first pass.
  for (size_t before = text.size() + 1; text.size() != before;) {
    before = text.size();
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.ends_with(kByteOrderMark)) text.remove_suffix(kByteOrderMark.size());
  }
  return text;
}

std::string_view withoutMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

// Each line without its line end (LF, or the CR of a CR LF too), numbered from 1.
template <class Line>
void forEachLine(std::string_view text, Line line) {
  int number = 1;
  while (!text.empty()) {
    size_t end = text.find('\n');
    // Fixed before end moves back over a CR, so the whole line end is skipped. A final line feed
    // opens no further line: "a\n" gives one line, "a\n\n" two.
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    if (end > 0 && text[end - 1] == '\r') --end;
    line(text.substr(0, end), number++);
    text.remove_prefix(next);
  }
}

enum class LineKind { Entry, Other, Malformed, NotText };
// The text check comes first, so a comment line with broken bytes is NotText too. Only the first
// '=' separates: "a = b = c" gives key "a" and value "b = c". An empty value is accepted, an empty
// key is not. Both results are views into line and live only as long as its text.
LineKind splitLine(std::string_view line, std::string_view& key, std::string_view& value) {
  if (!isText(line)) return LineKind::NotText;
  const std::string_view content = trim(line);
  if (content.empty() || content.front() == '#') return LineKind::Other;
  const size_t equals = content.find('=');
  if (equals == std::string_view::npos) return LineKind::Malformed;
  key = trim(content.substr(0, equals));
  value = trim(content.substr(equals + 1));
  return key.empty() ? LineKind::Malformed : LineKind::Entry;
}

// The entries of a text the writer or a person wrote, for comparing one with another.
std::vector<SettingsEntry> entriesOf(std::string_view text) {
  // Faults are dropped here; a malformed line simply contributes no entry to the comparison.
  SettingsTextFaults faults;
  return readSettingsText({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, faults);
}

}  // namespace

std::vector<SettingsEntry> readSettingsText(std::span<const uint8_t> bytes, SettingsTextFaults& faults) {
  // Cleared first, so a reused object carries nothing over from an earlier text.
  faults = {};
  std::vector<SettingsEntry> entries;
  if (bytes.size() > kSettingsTextMaxBytes) {
    faults.tooLarge = true;
    return entries;
  }
  const std::string_view text = withoutMark({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  forEachLine(text, [&](std::string_view line, int number) {
    std::string_view key, value;
    switch (splitLine(line, key, value)) {
      // A repeated key is not merged: its entries stay separate, in file order, told apart by line
      // number.
      case LineKind::Entry: entries.push_back({key, value, number}); break;
      case LineKind::Malformed: faults.malformedLines.push_back(number); break;
      case LineKind::NotText: faults.notTextLines.push_back(number); break;
      case LineKind::Other: break;
    }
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
  std::string out(previous.starts_with(kByteOrderMark) ? kByteOrderMark : "");
  previous = withoutMark(previous);
  const size_t firstEnd = previous.find('\n');
  // The first line end decides for the whole output: "a=1\r\nb=2\n" comes out with CR LF
  // throughout. Text without a line feed gets plain LF.
  const char* lineEnd = firstEnd != std::string_view::npos && firstEnd > 0 && previous[firstEnd - 1] == '\r' ? "\r\n"
                                                                                                             : "\n";
  std::vector<bool> written(entries.size(), false);
  forEachLine(previous, [&](std::string_view line, int) {
    std::string_view key, value;
    const LineKind kind = splitLine(line, key, value);
    // Lines that cannot be read as settings are left out of the result.
    if (kind == LineKind::Malformed || kind == LineKind::NotText) return;
    if (kind == LineKind::Entry) {
      for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key != key) continue;
        // The first line with a given key takes the new value in place; later lines with that key
        // vanish, so an old duplicate cannot contradict it.
        if (!written[i]) out += settingsLine(key, entries[i].value) + lineEnd;
        written[i] = true;
        return;
      }
    }
    out += line;
    out += lineEnd;
  });
  // Keys that no line of the previous text had go at the end, in the order given.
  for (size_t i = 0; i < entries.size(); ++i)
    if (!written[i]) out += settingsLine(entries[i].key, entries[i].value) + lineEnd;
  return out;
}

std::string mergeSettingsText(std::string_view current, std::string_view before, std::string_view after,
                              std::span<const std::string> alsoWrite) {
  // With nothing to preserve, the new text is taken whole, its comments included.
  if (current.empty()) return std::string(after);
  const std::vector<SettingsEntry> was = entriesOf(before);
  std::vector<SettingsEntry> changed;
  for (const SettingsEntry& entry : entriesOf(after)) {
    const auto old = std::find_if(was.begin(), was.end(), [&](const SettingsEntry& e) { return e.key == entry.key; });
    const bool named = std::find(alsoWrite.begin(), alsoWrite.end(), entry.key) != alsoWrite.end();
    // Unchanged keys stay out, so the current text keeps its own value for them. With before a=1,
    // b=2, after a=1, b=3 and current a=5, b=2, only b is passed on and the result holds a=5, b=3.
    // A key missing from after is not removed from current.
    if (named || old == was.end() || old->value != entry.value) changed.push_back(entry);
  }
  return writeSettingsText(current, changed);
}

}  // namespace formats
