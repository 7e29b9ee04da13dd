#pragma once
// What the Windows files of the platform share: UTF-8 text to and from Windows' own UTF-16.
#include <string>

namespace platform::windows {

std::wstring wide(const std::string& utf8);
std::string utf8(const wchar_t* text);
// A known folder of the user's (SHGetKnownFolderPath), in UTF-8 with forward slashes; empty when
// Windows has none. `roaming`: %APPDATA%; else the Pictures folder.
std::string userFolder(bool roaming);

}  // namespace platform::windows
