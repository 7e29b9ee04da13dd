// The user's folders on Windows, by Windows' own record of them (SHGetKnownFolderPath), and the
// conversions between the game's UTF-8 and Windows' UTF-16.
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/windows/windows.h"

namespace platform::windows {

// Converts text in two passes, one to measure and one to fill, and uses that to return a known
// folder's path as UTF-8 with forward slashes.
std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), count);
  return out;
}

std::string utf8(const wchar_t* text) {
  if (!text || !*text) return {};
  // A length of -1 counts the closing zero too: "é" gives 3, and the string is sized to 2.
  const int count = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(count > 0 ? count - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), count, nullptr, nullptr);
  return out;
}

std::string userFolder(bool roaming) {
  PWSTR path = nullptr;
  std::string out;
  if (SHGetKnownFolderPath(roaming ? FOLDERID_RoamingAppData : FOLDERID_Pictures, KF_FLAG_CREATE, nullptr,
                           &path) == S_OK)
    out = utf8(path);
  // Needed whether or not the call succeeded; a null path is fine here.
  CoTaskMemFree(path);
  // Bytewise replacement works because no multi-byte UTF-8 character contains a backslash byte.
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

}  // namespace platform::windows
