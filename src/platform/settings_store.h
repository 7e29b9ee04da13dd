#pragma once
// Where the player's settings text is kept between runs: a file in the desktop's configuration
// folder, the browser's local storage, or (headless) memory the tests set and read. The game
// reads it at start-up and saves it when a setting changes; other games (a second window, a
// second tab) and the player's editor may write it meanwhile, so a save reads it again and the
// game hands back what to write over it. Nothing here knows its lines.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct StoredSettings {
  // Nowhere: there is no place to keep them (no home folder): they hold until the game ends.
  enum class Status { Missing, Read, Unreadable, Nowhere };
  Status status = Status::Missing;
  std::vector<uint8_t> bytes;  // Read: the text, at most `limit` + 1 bytes of it
  std::string reason;          // Unreadable: why, for the log ("it is a folder", "Permission denied")
};

// The stored text. A larger one is cut after `limit` + 1 bytes, so the caller sees that it is too
// large without holding all of it. On the desktop, what earlier games left half-written is
// removed first.
StoredSettings loadSettings(size_t limit);
// Keeps the stored text, as it is, beside the settings (`settings.ini.bad`, then `.bad.2`,
// `.bad.3`) before anything replaces it; an earlier copy is never replaced, and a text already
// kept is not kept twice. False when it cannot be kept (all the copies are taken).
bool keepDamagedSettings();
// What a save writes, given the text stored at that moment (as loadSettings reads it); nullopt:
// nothing.
using SettingsMerge = std::function<std::optional<std::string>(const StoredSettings& now)>;
// Reads the stored text again and replaces it, at once and whole, with what `merge` makes of it,
// with no other game's save in between (a lock on the desktop, one task in the browser). False,
// with the stored text as it was, when it cannot be saved.
bool saveSettings(size_t limit, const SettingsMerge& merge);
// True once after another game changed the stored text (a tab's storage event), for the frame
// to read it again.
bool settingsChangedElsewhere();
// Where the settings live, for the log and the options screen ("/home/ana/.config/tavrelle/
// settings.ini", "the browser's storage"); the damaged copy's name is this and ".bad".
std::string settingsLocation();

}  // namespace platform
