#include "platform/desktop/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/desktop/screenshot_file.h"
#include "platform/desktop/user_dirs.h"

namespace platform::settings_file {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit: a loop of links ends here

bool isAbsolute(const char* folder) { return folder && folder[0] == '/'; }

// Closes the descriptor when it goes.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The lock of every game's read-modify-write of one settings file, held while it lives. A
// folder where the lock cannot be made cannot take the settings either: the save then fails
// on its own.
struct SettingsLock {
  Descriptor file;
  explicit SettingsLock(const std::string& path) {
    file.fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (file.fd >= 0 && ::flock(file.fd, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
};

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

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

// Reads all of a regular file opened without blocking (a pipe in its place must not hold the
// game), at most `limit` bytes; false on a read error.
bool readAll(int fd, size_t limit, std::vector<uint8_t>& bytes) {
  bytes.resize(limit);
  size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    have += static_cast<size_t>(got);
  }
  bytes.resize(have);
  return true;
}

// A name mkstemp made of `file`'s: "settings.ini." and six letters or digits.
bool isTemporaryOf(const std::string& name, const std::string& file) {
  if (name.size() != file.size() + 7 || name.compare(0, file.size() + 1, file + ".") != 0) return false;
  for (size_t i = file.size() + 1; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

void removeStrayTemporaries(const std::string& file) {
  const std::string folder = folderOf(file), name = file.substr(file.rfind('/') + 1);
  DIR* entries = ::opendir(folder.c_str());
  if (!entries) return;
  while (const dirent* entry = ::readdir(entries))
    if (isTemporaryOf(entry->d_name, name)) ::unlink((folder + "/" + entry->d_name).c_str());
  ::closedir(entries);
}

// The bytes of a regular file, or false.
bool readFile(const std::string& path, std::vector<uint8_t>& bytes, mode_t* mode = nullptr) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  struct stat info {};
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (mode) *mode = info.st_mode & 07777;
  return readAll(file.fd, static_cast<size_t>(info.st_size), bytes);
}

bool writeNewFile(const std::string& path, const std::vector<uint8_t>& bytes, mode_t mode) {
  Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)};
  if (file.fd < 0) return false;
  if (::fchmod(file.fd, mode) == 0 && writeAll(file.fd, reinterpret_cast<const char*>(bytes.data()), bytes.size()))
    return true;
  ::unlink(path.c_str());
  return false;
}

// Writes `text` to a temporary file beside `file` with `mode`, and renames it over `file`.
bool replaceWhole(const std::string& file, std::string_view text, mode_t mode) {
  std::string temporary = file + ".XXXXXX";
  Descriptor out{::mkstemp(temporary.data())};
  if (out.fd < 0) return false;
  const bool written = ::fchmod(out.fd, mode) == 0 && writeAll(out.fd, text.data(), text.size()) && ::fsync(out.fd) == 0;
  const bool closed = ::close(out.fd) == 0;
  out.fd = -1;
  if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself lasts once the folder is on the disk.
  Descriptor folder{::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.fd >= 0) ::fsync(folder.fd);
  return true;
}

}  // namespace

std::string path(const char* xdgConfigHome, const char* home) {
  // No home to put it under: no settings file.
  if (!isAbsolute(xdgConfigHome) && user_dirs::home(home).empty()) return "";
  return user_dirs::configFolder(xdgConfigHome, home) + "/tavrelle/settings.ini";
}

std::string realFile(const std::string& path) {
  std::string file = path;
  for (int links = 0; links < kMaxLinks; ++links) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return file;
    std::string target(static_cast<size_t>(info.st_size) + 1, '\0');
    const ssize_t length = ::readlink(file.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<size_t>(length) >= target.size()) return file;
    target.resize(static_cast<size_t>(length));
    file = target[0] == '/' ? target : folderOf(file) + "/" + target;
  }
  return file;
}

namespace {

StoredSettings readStored(const std::string& path, size_t limit) {
  StoredSettings stored;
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
  if (!readAll(file.fd, limit + 1, stored.bytes)) {
    stored.status = StoredSettings::Status::Unreadable;
    stored.reason = std::strerror(errno);
    stored.bytes.clear();
    return stored;
  }
  stored.status = StoredSettings::Status::Read;
  return stored;
}

}  // namespace

StoredSettings load(const std::string& path, size_t limit) {
  {
    const SettingsLock lock(path);
    if (lock.file.fd >= 0) removeStrayTemporaries(realFile(path));
  }
  return readStored(path, limit);
}

bool keepDamaged(const std::string& path) {
  const std::string file = realFile(path);
  std::vector<uint8_t> damaged, kept;
  mode_t mode = 0644;
  // A file this process may not read is kept by a second name for it: the next save's rename
  // leaves that one alone.
  const bool readable = readFile(file, damaged, &mode);
  struct stat original {};
  if (::stat(file.c_str(), &original) != 0 || !S_ISREG(original.st_mode)) return false;
  for (int n = 1; n <= kDamagedCopies; ++n) {
    const std::string copy = path + ".bad" + (n == 1 ? "" : "." + std::to_string(n));
    struct stat info {};
    if (::lstat(copy.c_str(), &info) == 0) {
      if (info.st_ino == original.st_ino && info.st_dev == original.st_dev) return true;
      if (readable && readFile(copy, kept) && kept == damaged) return true;
      continue;  // an earlier copy, or not a file of ours: left alone
    }
    return readable ? writeNewFile(copy, damaged, mode) : ::link(file.c_str(), copy.c_str()) == 0;
  }
  return false;
}

bool save(const std::string& path, size_t limit, const SettingsMerge& merge) {
  if (!screenshots::makeFolders(folderOf(path))) return false;
  const SettingsLock lock(path);
  const std::string file = realFile(path);
  const StoredSettings now = readStored(file, limit);
  const std::optional<std::string> text = merge(now);
  if (!text) return false;
  struct stat info {};
  const mode_t mode = ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0644;
  return replaceWhole(file, *text, mode);
}

}  // namespace platform::settings_file
