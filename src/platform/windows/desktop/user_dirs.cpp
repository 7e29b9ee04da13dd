// The user's folders as the shared desktop code asks for them, on Windows: no XDG files there.
// The home is the user's profile folder (the screenshots' log lines shorten paths under it to
// "~"); the XDG configuration folder and its user-dirs file are Linux's.
#include <windows.h>

#include "platform/desktop/user_dirs.h"
#include "platform/windows/windows.h"

namespace platform::user_dirs {

std::string home(const char*) { return {}; }
std::string configFolder(const char*, const char*) { return {}; }
std::optional<std::string> picturesFolder(std::string_view, const std::string&) { return std::nullopt; }
std::optional<std::string> picturesFolderOfUser(const std::string&, const std::string&) { return std::nullopt; }

}  // namespace platform::user_dirs
