// The settings file on Windows (the contract of desktop/settings_file.h): read with a limit, a
// damaged one copied aside (.bad, .bad.2, .bad.3), a save read, merged and written under a lock
// on "settings.ini.lock" (LockFileEx, as flock on Linux), beside the file and moved over it in
// one step (MoveFileEx replaces; a plain rename does not on Windows).
#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/desktop/screenshot_file.h"
#include "platform/files.h"
#include "platform/desktop/settings_file.h"
#include "platform/windows/windows.h"

namespace platform::settings_file {
namespace {

struct Handle {
  HANDLE h = INVALID_HANDLE_VALUE;
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

std::string reason(DWORD error) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string out = windows::utf8(text);
  LocalFree(text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == '.')) out.pop_back();
  return out.empty() ? "error " + std::to_string(error) : out;
}

// Held while a save reads, merges and writes (and a load removes what a killed save left): an
// exclusive lock on "settings.ini.lock" beside the file, as flock on Linux.
class SettingsLock {
 public:
  explicit SettingsLock(const std::string& path)
      : file_{CreateFileW(windows::wide(path + ".lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr)} {
    if (file_.h != INVALID_HANDLE_VALUE) LockFileEx(file_.h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &where_);
  }
  ~SettingsLock() {
    if (file_.h != INVALID_HANDLE_VALUE) UnlockFileEx(file_.h, 0, 1, 0, &where_);
  }

 private:
  Handle file_;
  OVERLAPPED where_{};
};

constexpr const char* kTemporary = ".new-";  // a save's file beside the real one: ".new-<process>"

// The temporary files of saves that never ended (a game killed while saving).
void removeLeftTemporaries(const std::string& path) {
  WIN32_FIND_DATAW found;
  const size_t slash = path.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
  const HANDLE search = FindFirstFileW(windows::wide(path + kTemporary + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do DeleteFileW(windows::wide(folder + "/" + windows::utf8(found.cFileName)).c_str());
  while (FindNextFileW(search, &found));
  FindClose(search);
}

bool sameBytes(const std::string& a, const std::string& b) {
  std::vector<uint8_t> x, y;
  return readWholeFile(a.c_str(), x) && readWholeFile(b.c_str(), y) && x == y;
}

StoredSettings readStored(const std::string& path, size_t limit) {
  StoredSettings stored;
  const std::wstring name = windows::wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return stored;
    stored.status = StoredSettings::Status::Unreadable;
    stored.reason = reason(error);
    return stored;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    stored.status = StoredSettings::Status::Unreadable;
    stored.reason = "it is a folder";
    return stored;
  }
  Handle file{CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (file.h == INVALID_HANDLE_VALUE) {
    stored.status = StoredSettings::Status::Unreadable;
    stored.reason = reason(GetLastError());
    return stored;
  }
  if (GetFileType(file.h) != FILE_TYPE_DISK) {
    stored.status = StoredSettings::Status::Unreadable;
    stored.reason = "it is not a file";
    return stored;
  }
  stored.bytes.resize(limit + 1);
  size_t have = 0;
  while (have < stored.bytes.size()) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(stored.bytes.size() - have, 1 << 20));
    if (!ReadFile(file.h, stored.bytes.data() + have, want, &got, nullptr)) {
      stored.status = StoredSettings::Status::Unreadable;
      stored.reason = reason(GetLastError());
      stored.bytes.clear();
      return stored;
    }
    if (got == 0) break;
    have += got;
  }
  stored.bytes.resize(have);
  stored.status = StoredSettings::Status::Read;
  return stored;
}

}  // namespace

// Windows' links are rare and a replaced file keeps no mode: the file is the path itself.
std::string realFile(const std::string& path) { return path; }

StoredSettings load(const std::string& path, size_t limit) {
  const SettingsLock lock(path);
  removeLeftTemporaries(path);
  return readStored(path, limit);
}

bool keepDamaged(const std::string& path) {
  for (int n = 1; n <= kDamagedCopies; ++n) {
    const std::string copy = path + ".bad" + (n == 1 ? "" : "." + std::to_string(n));
    if (GetFileAttributesW(windows::wide(copy).c_str()) != INVALID_FILE_ATTRIBUTES) {
      if (sameBytes(path, copy)) return true;
      continue;  // an earlier copy: left alone
    }
    return CopyFileW(windows::wide(path).c_str(), windows::wide(copy).c_str(), TRUE) != 0;
  }
  return false;
}

bool save(const std::string& path, size_t limit, const SettingsMerge& merge) {
  const size_t slash = path.find_last_of("/\\");
  if (slash != std::string::npos && slash > 0 && !screenshots::makeFolders(path.substr(0, slash))) return false;
  const SettingsLock lock(path);
  const std::optional<std::string> text = merge(readStored(path, limit));
  if (!text) return false;
  const std::wstring target = windows::wide(path);
  const std::wstring temporary = windows::wide(path + kTemporary + std::to_string(GetCurrentProcessId()));
  bool written = false;
  {
    Handle file{CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.h == INVALID_HANDLE_VALUE) return false;
    DWORD done = 0;
    written = WriteFile(file.h, text->data(), static_cast<DWORD>(text->size()), &done, nullptr) &&
              done == text->size() && FlushFileBuffers(file.h);
  }
  if (written && MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  DeleteFileW(temporary.c_str());
  return false;
}

}  // namespace platform::settings_file
