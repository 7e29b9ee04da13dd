#pragma once
// The settings file on the desktop: plain POSIX file work, testable without a window. A save
// holds `flock` on "settings.ini.lock" beside the file while it reads, merges and writes, so two
// games never write over each other's change. A symbolic link stays a link: its target is
// written, and keeps its mode.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace platform::settings_file {

constexpr int kDamagedCopies = 3;  // settings.ini.bad, .bad.2, .bad.3: the oldest are kept

// "$XDG_CONFIG_HOME/tavrelle/settings.ini", else "$HOME/.config/tavrelle/settings.ini" (the
// user's home from the password database when HOME is not set either); "" when there is no
// home at all. Empty or relative arguments count as unset, as the XDG rules say.
std::string path(const char* xdgConfigHome, const char* home);

// The file that holds the text: `path`, or the file its links lead to.
std::string realFile(const std::string& path);

// The file, at most `limit` + 1 bytes of it: Missing when there is none, Unreadable when it
// cannot be read (a folder in its place, no permission), with the reason. Removes, under the
// lock, the temporary files of saves that never ended (a game killed while saving).
StoredSettings load(const std::string& path, size_t limit);
// Copies the file to the first free one of `path` + ".bad", ".bad.2" ... (with the file's mode);
// true, doing nothing, when one of them already holds the same bytes; false when it cannot.
bool keepDamaged(const std::string& path);
// Under the lock: reads the file, hands it to `merge`, writes what it returns to a temporary file
// beside the real file (fsync), renames it over the real file and fsyncs the folder, making the
// folder first where missing. False when any step fails; the file is then as it was and no
// temporary is left.
bool save(const std::string& path, size_t limit, const SettingsMerge& merge);

}  // namespace platform::settings_file
