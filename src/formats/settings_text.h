#pragma once
// The settings text: one `key = value` a line, for a person to read and edit.
//   - Spaces and tabs around the key and the value are not part of them; lines end in LF or
//     CR LF, and the last line may go without its line end (many editors leave it so).
//   - A leading UTF-8 byte-order mark (what Windows editors write) is not part of the first line.
//   - A line whose first character other than a space is `#` is a comment; blank lines are
//     allowed. Neither is read, and both are written back as they were.
//   - Each line is judged on its own: a line without `=`, with nothing before it, with a zero byte
//     or with bytes that are not UTF-8 is not read, and is reported by its number. A file larger
//     than kSettingsTextMaxBytes is not read at all.
// The reader does not know the keys: what a key means and whether its value fits is the game's.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

constexpr size_t kSettingsTextMaxBytes = 64 * 1024;  // a few hundred lines would be a large file

struct SettingsEntry {
  std::string_view key, value;  // inside the caller's bytes
  int line = 0;                 // from 1
};

struct SettingsTextFaults {
  bool tooLarge = false;            // nothing read
  std::vector<int> malformedLines;  // neither a setting, a comment nor blank
  std::vector<int> notTextLines;    // a zero byte, or bytes that are not UTF-8
  bool any() const { return tooLarge || !malformedLines.empty() || !notTextLines.empty(); }
};

// The entries in file order (a key may come twice: the caller decides). Never reads outside
// `bytes`; the faults say what was left out.
std::vector<SettingsEntry> readSettingsText(std::span<const uint8_t> bytes, SettingsTextFaults& faults);

// Writes `entries` over a previous text: a line of the previous text whose key is among them
// takes the entry's value (later lines of the same key are dropped); comments, blank lines and
// unknown keys stay as they were; lines that were not read (malformed, not text) are left out, so
// the rewrite never carries text that is not settings. The entries the text did not have follow
// at its end, in their order. The previous text's byte-order mark and line ends (LF, or CR LF
// when its first line ends so) are kept; every line ends, the last one too. A previous text that
// is too large is not kept: pass "" then.
std::string writeSettingsText(std::string_view previous, std::span<const SettingsEntry> entries);

// What a save writes when others may have written since: the rows `after` changes from `before`
// (a key whose value differs, or which `before` lacks), and those of `alsoWrite`, written over
// `current`, the text stored now. With nothing stored now, `after` as it is.
std::string mergeSettingsText(std::string_view current, std::string_view before, std::string_view after,
                              std::span<const std::string> alsoWrite = {});

// "key = value" as the writer writes it.
std::string settingsLine(std::string_view key, std::string_view value);

}  // namespace formats
