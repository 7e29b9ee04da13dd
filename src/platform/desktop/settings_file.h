#pragma once
// The settings file on the desktop: plain file work, testable without a window.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace platform::settings_file {

// "$XDG_CONFIG_HOME/tavrelle/settings.ini", else "$HOME/.config/tavrelle/settings.ini" (the
// user's home from the password database when HOME is not set either). Empty or relative
// arguments count as unset, as the XDG rules say.
std::string path(const char* xdgConfigHome, const char* home);

// The file, at most `limit` + 1 bytes of it: Missing when there is none, Unreadable when it
// cannot be read (a folder in its place, no permission), with the reason.
StoredSettings load(const std::string& path, size_t limit);
// Copies the file to `path` + ".bad" (replacing an earlier copy); false when it cannot.
bool keepDamaged(const std::string& path);
// Writes a temporary file beside `path`, then renames it over `path`, making the folder first
// where missing. False when any step fails; `path` is then as it was and no temporary is left.
bool save(const std::string& path, std::string_view text);

}  // namespace platform::settings_file
