// The user's folders: the home, the configuration folder, and the pictures folder of the
// user-dirs file as xdg-user-dir reads it.
#include "platform/desktop/user_dirs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace dirs = platform::user_dirs;

// Each case is a whole file. A value counts only in double quotes and when it starts with a slash
// or with $HOME as a complete name, so $HOMEPICS and ${HOME} give nothing. Of several usable lines
// the last wins, and an unusable one later does not erase it: "kept" survives "relative".
// Backslashes protect the next character, so a\"b\\c is read as a"b\c.
TEST(UserDirs, PicturesFolderOfTheFileTakesHomeOrAbsolutePathsOnly) {
  const std::string none = "(none)";
  const struct {
    const char* text;
    std::string folder;
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/pictures\"", "/srv/pictures"},
      {"  XDG_PICTURES_DIR = \"$HOME/My Pictures/\"  # spaces around and trailing slashes\n", "/home/ann/My Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ann"},  // xdg-user-dirs' way of turning a folder off
      {"XDG_PICTURES_DIR=\"$HOME/a\\\"b\\\\c\"\n", "/home/ann/a\"b\\c"},
      {"XDG_PICTURES_DIR=\"$HOME/one\"\nXDG_PICTURES_DIR=\"$HOME/two\"\n", "/home/ann/two"},
      {"XDG_PICTURES_DIR=\"$HOME/kept\"\nXDG_PICTURES_DIR=\"relative\"\n", "/home/ann/kept"},
      {"# XDG_DESKTOP_DIR comes first\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\nXDG_PICTURES_DIR=\"$HOME/Pics\"", "/home/ann/Pics"},
      {"XDG_PICTURES_DIR=\"Pictures\"\n", none},
      {"XDG_PICTURES_DIR=\"~/Pictures\"\n", none},
      {"XDG_PICTURES_DIR=\"$HOMEPICS\"\n", none},
      {"XDG_PICTURES_DIR=\"${HOME}/Pictures\"\n", none},
      {"XDG_PICTURES_DIR=$HOME/Pictures\n", none},
      {"XDG_PICTURES_DIR=\"$HOME/open\n", none},
      {"#XDG_PICTURES_DIR=\"$HOME/Commented\"\n", none},
      {"XDG_PICTURES_DIRS=\"$HOME/Other\"\n", none},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", none},
      {"", none},
  };
  for (const auto& c : cases) {
    // value_or turns a missing folder into "(none)", which is no absolute path and so cannot be
    // mistaken for a found one.
    const std::optional<std::string> folder = dirs::picturesFolder(c.text, "/home/ann");
    EXPECT_EQ(folder.value_or(none), c.folder) << c.text;
  }
  EXPECT_FALSE(dirs::picturesFolder("XDG_PICTURES_DIR=\"$HOME/Pics\"", "")) << "no home to put it under";
  // An absolute path does not need the home, so an empty one does no harm here.
  EXPECT_EQ(dirs::picturesFolder("XDG_PICTURES_DIR=\"/abs\"", "").value_or(none), "/abs");
}

TEST(UserDirs, HomeAndConfigFolderTakeAbsolutePathsOnly) {
  EXPECT_EQ(dirs::home("/home/ann"), "/home/ann");
  // The cast gives the list one element type. A bare nullptr has a type of its own and the loop
  // would not compile.
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    const std::string fallback = dirs::home(unusable);
    // The fallback depends on the machine, so only its form is checked. The test for empty comes
    // first because front() must not be called on an empty string.
    EXPECT_TRUE(fallback.empty() || fallback.front() == '/') << "the password database's home: " << fallback;
  }
  EXPECT_EQ(dirs::configFolder("/etc/ann", "/home/ann"), "/etc/ann");
  // A relative path is treated like a missing one, and .config under the home takes its place.
  EXPECT_EQ(dirs::configFolder("config", "/home/ann"), "/home/ann/.config");
  EXPECT_EQ(dirs::configFolder(nullptr, "/home/ann"), "/home/ann/.config");
}

TEST(UserDirs, TheFileIsReadOnlyWhenItIsARegularFile) {
  TempFolder temp;
  const std::string config = temp.path().string();
  EXPECT_FALSE(dirs::picturesFolderOfUser(config, "/home/ann")) << "no file";
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // it is read.
  std::ofstream(temp.path() / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(dirs::picturesFolderOfUser(config, "/home/ann").value_or(""), "/home/ann/Bilder");
  // The file has to go first, since a folder cannot be made under a name already in use.
  std::filesystem::remove(temp.path() / "user-dirs.dirs");
  std::filesystem::create_directory(temp.path() / "user-dirs.dirs");
  EXPECT_FALSE(dirs::picturesFolderOfUser(config, "/home/ann")) << "a folder in its place";
}
