#pragma once
// The user's own folders as a Linux desktop names them: the home, the configuration folder and
// the pictures folder of the XDG user-dirs file ("~/.config/user-dirs.dirs", which
// xdg-user-dirs-update writes and `xdg-user-dir PICTURES` reads). Plain text work, testable
// without a user.
#include <optional>
#include <string>
#include <string_view>

namespace platform::user_dirs {

// $HOME when it is absolute, else the home of the password database; empty when neither is.
std::string home(const char* homeVariable);
// $XDG_CONFIG_HOME when it is absolute, else "<home>/.config".
std::string configFolder(const char* xdgConfigHome, const char* homeVariable);

// XDG_PICTURES_DIR of a user-dirs file's text, as xdg-user-dir reads it: a line
// XDG_PICTURES_DIR="$HOME/<path>" (under `home`) or XDG_PICTURES_DIR="/<path>", backslash
// escaping the next character; the last such line counts. Any other value, an unclosed quote and
// a relative "$HOME" with no home are no folder. Without its trailing slashes.
std::optional<std::string> picturesFolder(std::string_view text, const std::string& home);

// The pictures folder of the user's user-dirs file in `configFolder`, when it names one. The file
// is read only when it is a regular file of at most 64 KiB (no pipe holds the game).
std::optional<std::string> picturesFolderOfUser(const std::string& configFolder, const std::string& home);

}  // namespace platform::user_dirs
