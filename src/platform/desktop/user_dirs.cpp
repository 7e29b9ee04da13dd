/*
 * Finds the user's home, configuration and pictures folders from environment values, the password
 * database and the user-dirs file. For the pictures, the file is read whole, cut into lines, and
 * each line is parsed by eating matched pieces off the front of a view. Nothing is kept between
 * calls, so each call sees the current file.
 */
#include "platform/desktop/user_dirs.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::user_dirs {
namespace {

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR";
constexpr size_t kLargestFile = 64 * 1024;

bool isAbsolute(const char* folder) { return folder && folder[0] == '/'; }

void skipBlanks(std::string_view& line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
}

// Without a match the line is left untouched, so the caller can test it for something else.
bool take(std::string_view& line, std::string_view word) {
  if (!line.starts_with(word)) return false;
  line.remove_prefix(word.size());
  return true;
}

// The value of one line of the file, or nullopt when the line sets no usable pictures folder.
std::optional<std::string> lineValue(std::string_view line, const std::string& home) {
  skipBlanks(line);
  if (!take(line, kPicturesKey)) return std::nullopt;
  skipBlanks(line);
  if (!take(line, "=")) return std::nullopt;
  skipBlanks(line);
  if (!take(line, "\"")) return std::nullopt;
  std::string folder;
  if (take(line, "$HOME")) {
    // Only a slash or the closing quote may follow, so "$HOMEX/a" is refused.
    if (home.empty() || !(line.starts_with('/') || line.starts_with('"'))) return std::nullopt;
    folder = home;
  } else if (!line.starts_with('/')) {
    return std::nullopt;
  }
  // The slash is still in the line: with home "/home/u", "$HOME/Pics/" grows to "/home/u/Pics/"
  // and loses its last slash at the quote.
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
      return folder;
    }
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    folder += line[i];
  }
  return std::nullopt;  // no closing quote
}

}  // namespace

std::string home(const char* homeVariable) {
  if (isAbsolute(homeVariable)) return homeVariable;
  if (const passwd* user = getpwuid(getuid()); user && isAbsolute(user->pw_dir)) return user->pw_dir;
  return "";
}

std::string configFolder(const char* xdgConfigHome, const char* homeVariable) {
  if (isAbsolute(xdgConfigHome)) return xdgConfigHome;
  // Without any home this gives "/.config", so a caller that cares must ask home() first.
  return home(homeVariable) + "/.config";
}

std::optional<std::string> picturesFolder(std::string_view text, const std::string& home) {
  std::optional<std::string> found;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The npos case is separate because npos + 1 wraps to 0, which would remove nothing and loop
    // forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // An unusable line leaves an earlier find in place.
    if (std::optional<std::string> value = lineValue(line, home)) found = std::move(value);
  }
  return found;
}

std::optional<std::string> picturesFolderOfUser(const std::string& configFolder, const std::string& home) {
  const std::string path = configFolder + "/user-dirs.dirs";
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  std::string text;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<size_t>(status.st_size) <= kLargestFile) {
    text.resize(static_cast<size_t>(status.st_size));
    const ssize_t got = ::read(fd, text.data(), text.size());
    // A failed read leaves empty text, which yields no folder.
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  }
  ::close(fd);
  return picturesFolder(text, home);
}

}  // namespace platform::user_dirs
