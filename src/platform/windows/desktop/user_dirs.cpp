// The user's folders as the shared desktop code asks for them, on Windows: none. The XDG
// configuration folder and its user-dirs file are Linux's, and without a home the screenshots'
// notices name the whole path (Windows' own folders: folders.cpp).
#include "platform/desktop/user_dirs.h"

namespace platform::user_dirs {

std::string home(const char*) { return {}; }
std::string configFolder(const char*, const char*) { return {}; }
std::optional<std::string> picturesFolder(std::string_view, const std::string&) { return std::nullopt; }
std::optional<std::string> picturesFolderOfUser(const std::string&, const std::string&) { return std::nullopt; }

}  // namespace platform::user_dirs
