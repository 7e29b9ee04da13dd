#pragma once
// Where a screenshot goes and how it is written: plain file work, testable without a window.
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "platform/image.h"

namespace platform::screenshots {

// Folders and files are named after the game: its application name (setApplicationName),
// "Tavrelle" in the examples below.

// "$XDG_PICTURES_DIR/Tavrelle" when that is set, else "<pictures>/Tavrelle" with the pictures
// folder of the user's user-dirs file (platform/desktop/user_dirs.h) when it names one, else
// "<home>/Pictures/Tavrelle". An empty variable counts as unset.
std::string folder(const std::string& game, const char* xdgPictures, const std::optional<std::string>& userDirsPictures,
                   const std::string& home);
// From the environment (XDG_PICTURES_DIR, XDG_CONFIG_HOME, HOME) and the user-dirs file, as above.
std::string folderFromEnvironment(const std::string& game);

// "tavrelle-YYYYMMDD-HHMMSS.png" for the first of a second, "tavrelle-YYYYMMDD-HHMMSS-<n>.png"
// for the n-th (n >= 2): the game's name in lower case.
std::string fileName(const std::string& game, const std::tm& time, int n);

// Makes the folder and its parents where missing (mode 0755). False when one cannot be made.
bool makeFolders(const std::string& path);

// A new file for writing in binary, never over one that exists (errno EEXIST then); null when
// it cannot be made.
std::FILE* openNewFile(const std::string& path);
// The local time now.
std::tm localTimeNow();

struct Saved {
  bool ok = false;
  std::string path;  // the file written, or the one that could not be
};
// Writes the RGBA image as a PNG under the first free name of `game` and `time` in `folder`, made
// first where missing. A name that exists is never overwritten.
Saved save(const std::string& folder, const std::string& game, const std::tm& time, const Image& image);

}  // namespace platform::screenshots
