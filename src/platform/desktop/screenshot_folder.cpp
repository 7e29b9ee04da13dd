// Where the Linux desktop keeps pictures, and the file work beneath the screenshots and the
// settings file that differs between systems (Windows: windows/desktop/screenshot_folder.cpp).
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/desktop/screenshot_file.h"
#include "platform/desktop/user_dirs.h"

namespace platform::screenshots {

// The first source that is set wins: the variable, then the user-dirs folder, then "Pictures"
// under the home. An empty variable counts as unset.
std::string folder(const std::string& game, const char* xdgPictures, const std::optional<std::string>& userDirsPictures,
                   const std::string& home) {
  if (xdgPictures && *xdgPictures) return std::string(xdgPictures) + "/" + game;
  if (userDirsPictures) return *userDirsPictures + "/" + game;
  return home + "/Pictures/" + game;
}

std::string folderFromEnvironment(const std::string& game) {
  const char* xdgPictures = std::getenv("XDG_PICTURES_DIR");
  const std::string home = user_dirs::home(std::getenv("HOME"));
  // Returns before the user-dirs file is opened, as its answer could not change the result.
  if (xdgPictures && *xdgPictures) return folder(game, xdgPictures, std::nullopt, home);
  const std::string config = user_dirs::configFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  return folder(game, nullptr, user_dirs::picturesFolderOfUser(config, home), home);
}

bool makeFolders(const std::string& path) {
  if (path.empty()) return false;
  // Starting at 1 skips the leading slash: "/a/b" makes "/a", then at npos the whole "/a/b".
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    // EEXIST is also what a plain file of that name gives, so the stat at the end decides whether
    // the path is a folder.
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The "x" makes the open fail when the file exists, so an earlier picture is not overwritten.
std::FILE* openNewFile(const std::string& path) { return std::fopen(path.c_str(), "wbx"); }

std::tm localTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm time{};
  localtime_r(&now, &time);
  return time;
}

}  // namespace platform::screenshots
