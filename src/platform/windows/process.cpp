// What the Windows process sets up first. The game is a windowed program (no console opens when
// it is started from the Start menu or Explorer), yet its log and error lines reach a terminal
// that started it: standard output and error are attached to the parent's console where they
// lead nowhere (redirected ones, to a file or a pipe, stay as they are). And it works in its own
// folder, whatever folder it was started from, since it reads its files by relative path.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/sdl/sdl.h"

namespace platform::sdl {
namespace {

bool leadsNowhere(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

// Lines end in "\n" alone, as on Linux, in a file or a pipe as in the console (which starts a
// new line on it all the same): the C runtime's text mode would write "\r\n".
void plainLineEnds() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void attachConsole() {
  const bool out = leadsNowhere(STD_OUTPUT_HANDLE), err = leadsNowhere(STD_ERROR_HANDLE);
  if (!out && !err) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;  // started from Explorer: nothing to write to
  if (out && std::freopen("CONOUT$", "w", stdout)) std::setvbuf(stdout, nullptr, _IOLBF, 4096);
  if (err && std::freopen("CONOUT$", "w", stderr)) std::setvbuf(stderr, nullptr, _IONBF, 0);
}

void workInOwnFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return;
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const size_t slash = path.find_last_of(L"\\/");
  if (slash != std::wstring::npos) SetCurrentDirectoryW(path.substr(0, slash).c_str());
}

// Before main: the start-up reads its files before any window exists.
struct Start {
  Start() {
    attachConsole();
    plainLineEnds();
    workInOwnFolder();
  }
} gStart;

}  // namespace

// The Windows heap needs none of glibc's tuning, and Windows always has its window system (no
// DISPLAY variable says so: Linux's test for one would send the game offscreen).
void prepareProcess() {}

}  // namespace platform::sdl
