// The settings file on Windows (the same contract as desktop/settings_file.cpp): read with a
// limit, a damaged one copied aside, a new one written beside it and moved over it in one step
// (MoveFileEx replaces; a plain rename does not on Windows).
#include <windows.h>

#include <algorithm>

#include "platform/desktop/screenshot_file.h"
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

}  // namespace

StoredSettings load(const std::string& path, size_t limit) {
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

bool keepDamaged(const std::string& path) {
  return CopyFileW(windows::wide(path).c_str(), windows::wide(path + ".bad").c_str(), FALSE) != 0;
}

bool save(const std::string& path, std::string_view text) {
  const size_t slash = path.find_last_of("/\\");
  if (slash != std::string::npos && slash > 0 && !screenshots::makeFolders(path.substr(0, slash))) return false;
  const std::wstring target = windows::wide(path);
  const std::wstring temporary = windows::wide(path + ".new-" + std::to_string(GetCurrentProcessId()));
  bool written = false;
  {
    Handle file{CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.h == INVALID_HANDLE_VALUE) return false;
    DWORD done = 0;
    written = WriteFile(file.h, text.data(), static_cast<DWORD>(text.size()), &done, nullptr) && done == text.size() &&
              FlushFileBuffers(file.h);
  }
  if (written && MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  DeleteFileW(temporary.c_str());
  return false;
}

}  // namespace platform::settings_file
