#pragma once
// Where the player's settings text is kept between runs: a file in the desktop's configuration
// folder, the browser's local storage, or (headless) memory the tests set and read. The game
// reads it once at start-up and writes it when a setting changes; nothing here knows its lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct StoredSettings {
  enum class Status { Missing, Read, Unreadable };
  Status status = Status::Missing;
  std::vector<uint8_t> bytes;  // Read: the text, at most `limit` + 1 bytes of it
  std::string reason;          // Unreadable: why, for the log ("it is a folder", "Permission denied")
};

// The stored text. A larger one is cut after `limit` + 1 bytes, so the caller sees that it is too
// large without holding all of it.
StoredSettings loadSettings(size_t limit);
// Keeps the stored text, as it is, beside the settings (`settings.ini.bad`) before anything
// replaces it; false when it cannot.
bool keepDamagedSettings();
// Replaces the stored text at once and whole (a temporary file renamed over the old one): false,
// with the old text left as it was, when it cannot be saved.
bool saveSettings(std::string_view text);
// Where the settings live, for the log and the options screen ("/home/ana/.config/tavrelle/
// settings.ini", "the browser's storage"); the damaged copy's name is this and ".bad".
std::string settingsLocation();

}  // namespace platform
