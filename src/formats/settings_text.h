#pragma once
// The settings text: one `key = value` a line, for a person to read and edit.
//   - Spaces and tabs around the key and the value are not part of them; a line may end in CR LF.
//   - A line whose first character other than a space is `#` is a comment; blank lines are
//     allowed. Neither is read, and both are written back as they were.
//   - A line without `=`, or with nothing before it, is malformed: not read, reported by its
//     number, written back as it was.
//   - The writer ends every line, the last one too; a last line without its line end is the rest
//     of a file cut short: not read, reported.
//   - Text only: a file with a zero byte or bytes that are not UTF-8 is not read at all, nor one
//     larger than kSettingsTextMaxBytes.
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
  bool tooLarge = false;  // nothing read
  bool notText = false;   // nothing read
  bool cutShort = false;  // the last line, without its line end, not read
  std::vector<int> malformedLines;
  bool any() const { return tooLarge || notText || cutShort || !malformedLines.empty(); }
};

// The entries in file order (a key may come twice: the caller decides). Never reads outside
// `bytes`; the faults say what was left out.
std::vector<SettingsEntry> readSettingsText(std::span<const uint8_t> bytes, SettingsTextFaults& faults);

// Writes `entries` over a previous text: a line of the previous text whose key is among them
// takes the entry's value (later lines of the same key are dropped); comments, blank, malformed
// and unknown lines stay as they were; the entries the text did not have follow at its end, in
// their order. Every line ends with "\n". A previous text that is not text, or too large, is
// not kept: pass what the reader read.
std::string writeSettingsText(std::string_view previous, std::span<const SettingsEntry> entries);

// "key = value" as the writer writes it.
std::string settingsLine(std::string_view key, std::string_view value);

}  // namespace formats
