#include "platform/desktop/settings_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/desktop/screenshot_file.h"

namespace platform::settings_file {
namespace {

bool isAbsolute(const char* folder) { return folder && folder[0] == '/'; }

// Closes the descriptor when it goes.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool writeAll(int fd, const char* bytes, size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

std::string path(const char* xdgConfigHome, const char* home) {
  std::string base;
  if (isAbsolute(xdgConfigHome)) {
    base = xdgConfigHome;
  } else {
    if (isAbsolute(home))
      base = home;
    else if (const passwd* user = getpwuid(getuid()); user && isAbsolute(user->pw_dir))
      base = user->pw_dir;
    base += "/.config";
  }
  return base + "/tavrelle/settings.ini";
}

StoredSettings load(const std::string& path, size_t limit) {
  StoredSettings stored;
  // Not blocking: a pipe put in its place must not hold the start-up.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) {
    if (errno == ENOENT) return stored;
    stored.status = StoredSettings::Status::Unreadable;
    stored.reason = std::strerror(errno);
    return stored;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    stored.status = StoredSettings::Status::Unreadable;
    stored.reason = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a file";
    return stored;
  }
  stored.bytes.resize(limit + 1);
  size_t have = 0;
  while (have < stored.bytes.size()) {
    const ssize_t got = ::read(file.fd, stored.bytes.data() + have, stored.bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      stored.status = StoredSettings::Status::Unreadable;
      stored.reason = std::strerror(errno);
      stored.bytes.clear();
      return stored;
    }
    if (got == 0) break;
    have += static_cast<size_t>(got);
  }
  stored.bytes.resize(have);
  stored.status = StoredSettings::Status::Read;
  return stored;
}

bool keepDamaged(const std::string& path) {
  const std::string copy = path + ".bad";
  ::unlink(copy.c_str());
  if (::link(path.c_str(), copy.c_str()) == 0) return true;  // a later save's rename leaves it alone
  // Where links are not to be had: a copy, or nothing at all.
  Descriptor from{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  struct stat info {};
  if (from.fd < 0 || ::fstat(from.fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  Descriptor to{::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
  if (to.fd < 0) return false;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(from.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) return true;
    if (got < 0 || !writeAll(to.fd, buffer, static_cast<size_t>(got))) break;
  }
  ::unlink(copy.c_str());
  return false;
}

bool save(const std::string& path, std::string_view text) {
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0 && !screenshots::makeFolders(path.substr(0, slash))) return false;
  std::string temporary = path + ".XXXXXX";
  Descriptor file{::mkstemp(temporary.data())};
  if (file.fd < 0) return false;
  const bool written =
      ::fchmod(file.fd, 0644) == 0 && writeAll(file.fd, text.data(), text.size()) && ::fsync(file.fd) == 0;
  const bool closed = ::close(file.fd) == 0;
  file.fd = -1;
  if (written && closed && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

}  // namespace platform::settings_file
