// Where Windows keeps the user's pictures (the Pictures folder, SHGetKnownFolderPath), and the
// file work beneath the screenshots and the settings file, in Windows' own calls: paths are
// UTF-8 in the game and UTF-16 for Windows, so a user name beyond the code page works too.
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "platform/desktop/screenshot_file.h"
#include "platform/windows/windows.h"

namespace platform::screenshots {

std::string folderFromEnvironment(const std::string& game) {
  const std::string pictures = windows::userFolder(false);
  return (pictures.empty() ? std::string(".") : pictures) + "/" + game;
}

// Each part of the path from the drive (or share) on, made where missing.
bool makeFolders(const std::string& path) {
  if (path.empty()) return false;
  for (size_t slash = path.find_first_of("/\\", 1);; slash = path.find_first_of("/\\", slash + 1)) {
    const std::string part = path.substr(0, slash);
    const bool drive = part.size() == 2 && part[1] == ':';
    if (!drive && !part.empty() && !CreateDirectoryW(windows::wide(part).c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS)
      return false;
    if (slash == std::string::npos) break;
  }
  const DWORD attributes = GetFileAttributesW(windows::wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::FILE* openNewFile(const std::string& path) {
  const int fd = _wopen(windows::wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  std::FILE* file = _fdopen(fd, "wb");
  if (!file) _close(fd);
  return file;
}

std::tm localTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm time{};
  localtime_s(&time, &now);
  return time;
}

}  // namespace platform::screenshots
