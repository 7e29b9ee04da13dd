// Screenshots: names, folders and files, and F12 in a whole game on the headless back-end.
#include "app/in_force.h"
#include "platform/screenshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/desktop/screenshot_file.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/keys.h"
#include "platform/logical_frame.h"
#include "support/game_fixture.h"
#include "support/log_capture.h"
#include "support/send_input.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
namespace shots = platform::screenshots;

namespace {

// std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11. The
// day of the month counts from 1 and is taken as it is. The weekday and the day of the year stay
// 0.
std::tm when(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
  t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
  return t;
}

platform::Image picture(int width, int height) {
  platform::Image image;
  image.width = width, image.height = height;
  image.rgba.resize(static_cast<size_t>(width) * height * 4);
  // Each fourth byte is an opaque alpha. The others follow i * 7 cut to eight bits, for example
  // 280 becomes 24 at i = 40, so neighbouring pixels and channels differ and a swapped row or
  // channel would not compare equal.
  for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : i * 7);
  return image;
}

// Sets an environment variable for one test.
class ScopedEnv {
 public:
  // The old value is copied into a string before setenv, which may invalidate the pointer getenv
  // returned. The name is kept as a pointer only, so it has to outlive the object; the tests pass
  // literals.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // A variable that was set but empty is put back as empty, and one that was unset is removed.
    // The flag tells the two apart, which the empty string alone could not.
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  // Says whether the variable existed before, whatever its value was.
  bool had_ = false;
};

}  // namespace

// The first picture of a second has no suffix, later ones get their number from 2 on. The game's
// name is put in lower case and each part of the time is padded with zeros, as in 000000 for
// midnight.
TEST(ScreenshotName, DateTimeAndASuffixFromTheSecond) {
  const struct {
    std::tm time;
    int n;
    const char* name;
  } cases[] = {
      {when(2026, 12, 15, 14, 3, 9), 1, "tavrelle-20261215-140309.png"},
      {when(2026, 12, 15, 14, 3, 9), 2, "tavrelle-20261215-140309-2.png"},
      {when(2026, 12, 15, 14, 3, 9), 3, "tavrelle-20261215-140309-3.png"},
      {when(1999, 1, 2, 0, 0, 0), 12, "tavrelle-19990102-000000-12.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(shots::fileName("Tavrelle", c.time, c.n), c.name);
}

// The environment's variable first, then the user-dirs file's folder, then ~/Pictures.
TEST(ScreenshotFolder, PicturesFolderOfTheUser) {
  const std::optional<std::string> none, bilder = "/home/ann/Bilder";
  EXPECT_EQ(shots::folder("Tavrelle", "/data/pics", bilder, "/home/ann"), "/data/pics/Tavrelle");
  EXPECT_EQ(shots::folder("Tavrelle", nullptr, bilder, "/home/ann"), "/home/ann/Bilder/Tavrelle");
  EXPECT_EQ(shots::folder("Tavrelle", "", bilder, "/home/ann"), "/home/ann/Bilder/Tavrelle") << "an empty variable is no folder";
  EXPECT_EQ(shots::folder("Tavrelle", nullptr, none, "/home/ann"), "/home/ann/Pictures/Tavrelle");
}

TEST(ScreenshotFolder, FromTheEnvironmentAndTheUserDirsFile) {
  TempFolder temp;
  const std::string home = temp.path().string();
  fs::create_directories(temp.path() / "config");
  // $HOME goes into the file as written, and the reader has to replace it with the home folder,
  // here the temporary one.
  std::ofstream(temp.path() / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  const struct {
    std::string pictures, config;  // "": unset, as the game reads an empty variable
    std::string folder;
  } cases[] = {
      {"/data/pics", home + "/config", "/data/pics/Tavrelle"},
      {"", home + "/config", home + "/Bilder/Tavrelle"},
      {"", "", home + "/Pictures/Tavrelle"},
      {"", home + "/nowhere", home + "/Pictures/Tavrelle"},
  };
  // The home is the temporary folder for the whole loop. With an empty XDG_CONFIG_HOME the search
  // moves to .config under it, which does not exist, so the third case ends at Pictures whatever
  // the real user has set up.
  const ScopedEnv homeVariable("HOME", home);
  for (const auto& c : cases) {
    // Both variables are restored at the end of each pass, so no case sees the values of the one
    // before.
    const ScopedEnv pictures("XDG_PICTURES_DIR", c.pictures), config("XDG_CONFIG_HOME", c.config);
    EXPECT_EQ(shots::folderFromEnvironment("Tavrelle"), c.folder) << c.pictures << " " << c.config;
  }
}

TEST(ScreenshotFile, MadeWhereMissingNamedAfterTheSecondNeverOverwritten) {
  TempFolder temp;
  const std::string folder = (temp.path() / "a" / "b" / "Tavrelle").string();
  // The mask belongs to the whole process, so it is fixed here and put back after the saves. With
  // 022 a folder made with 0777 ends up as 0755, whatever mask the tests were started with.
  const mode_t oldMask = umask(022);
  const platform::Image image = picture(64, 48);
  const std::tm t = when(2026, 12, 15, 14, 3, 9);
  std::vector<std::string> paths;
  // The same time is passed three times, so the names collide and the second and third save must
  // move on to -2 and -3. The check inside is an EXPECT, which does not leave the test, so the
  // mask is restored even after a failure.
  for (int i = 0; i < 3; ++i) {
    const shots::Saved saved = shots::save(folder, "Tavrelle", t, image);
    EXPECT_TRUE(saved.ok) << saved.path;
    paths.push_back(saved.path);
  }
  umask(oldMask);
  EXPECT_EQ(paths[0], folder + "/tavrelle-20261215-140309.png");
  EXPECT_EQ(paths[1], folder + "/tavrelle-20261215-140309-2.png");
  EXPECT_EQ(paths[2], folder + "/tavrelle-20261215-140309-3.png");
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);

  // What is written is a PNG of the same pixels.
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(platform::readWholeFile(paths[2].c_str(), bytes));
  platform::Image back;
  ASSERT_TRUE(platform::decodeImage(bytes, back));
  EXPECT_EQ(back.width, 64);
  EXPECT_EQ(back.height, 48);
  // PNG loses nothing, so the decoded bytes must equal the source exactly, alpha included.
  EXPECT_EQ(back.rgba, image.rgba);
}

// A folder that cannot be made (a file is in the way; root can write anywhere else) fails with
// the path it would have written, and writes nothing.
TEST(ScreenshotFile, AFolderThatCannotBeMadeFailsQuietly) {
  TempFolder temp;
  std::ofstream(temp.path() / "file") << "in the way";
  // The path leads through a regular file, and no folder can be made below one, not even by root.
  const std::string folder = (temp.path() / "file" / "Tavrelle").string();
  const shots::Saved saved = shots::save(folder, "Tavrelle", when(2026, 1, 2, 3, 4, 5), picture(8, 8));
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.path, folder + "/tavrelle-20260102-030405.png");
  EXPECT_FALSE(shots::makeFolders(folder));
}

// Adds nothing to the fixture but gives these tests a suite name of their own.
class ScreenshotGameTest : public GameTest {};

// F12 saves the frame in which it was pressed: its draws (HUD included) are the ones read, the
// file is a PNG of the logical frame's size and the log names it.
// The options screen leaves the window's own keys alone: F12 over it saves the frame, panel and
// all, and the screen stays open.
TEST_F(ScreenshotGameTest, F12SavesTheFrameOverTheOptions) {
  TempFolder temp;
  // Declared after the folder and so undone before it: the variable is restored first, then the
  // folder is removed.
  ScopedEnv pictures("XDG_PICTURES_DIR", temp.path().string());
  LogCapture log;
  keyDown(*game, platform::key::O);
  keyUp(*game, platform::key::O);
  frame();
  // Without the open screen the rest would only repeat the plain F12 case, so the test stops here
  // if O did not open it.
  ASSERT_TRUE(game->optionsScreen.open);
  keyDown(*game, platform::key::F12);
  keyUp(*game, platform::key::F12);
  frame();
  frame();
  platform::finishScreenshots();
  // One press gives one read, although a second frame has run since.
  EXPECT_EQ(platform::headless::recorder().screenshotReads, 1);
  EXPECT_TRUE(game->optionsScreen.open);
}

TEST_F(ScreenshotGameTest, F12SavesTheFrameAndLogsThePath) {
  TempFolder temp;
  ScopedEnv pictures("XDG_PICTURES_DIR", temp.path().string());
  LogCapture log;
  frame();
  // The number of draws in an ordinary frame. The saved frame must have as many, which shows that
  // no part, such as the HUD, was left out.
  const size_t hudDraws = platform::headless::recorder().lastFrame.size();
  keyDown(*game, platform::key::F12);
  keyUp(*game, platform::key::F12);
  frame();
  // Checked after a single frame, so the read belongs to the frame that handled the key and not to
  // the next one.
  EXPECT_EQ(platform::headless::recorder().screenshotReads, 1);
  EXPECT_EQ(platform::headless::recorder().screenshotFrame.size(), hudDraws);
  frame();
  // Comes before the log and the file are looked at, and before the temporary folder goes away.
  platform::finishScreenshots();

  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& line = log.lines()[0];
  const std::string prefix = "Screenshot " + (temp.path() / "Tavrelle").string() + "/tavrelle-";
  // rfind with position 0 tries only the start of the line, so this is a test for the prefix. The
  // rest of the name depends on the clock and is left open but for its ending.
  ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
  EXPECT_TRUE(line.ends_with(".png")) << line;
  frame();
  // substr(11) drops "Screenshot " with its blank and leaves the path. The frame before this gives
  // the game a chance to put up the notice.
  EXPECT_STREQ(game->overlays.notice.text, ("Screenshot saved: " + line.substr(11)).c_str()) << "and says so";
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(platform::readWholeFile(line.substr(11).c_str(), bytes));
  platform::Image image;
  ASSERT_TRUE(platform::decodeImage(bytes, image));
  EXPECT_EQ(image.width, platform::kLogicalFrame.width);
  EXPECT_EQ(image.height, platform::kLogicalFrame.height);
  EXPECT_EQ((std::vector<uint8_t>(image.rgba.begin(), image.rgba.begin() + 4)), (std::vector<uint8_t>{0, 0, 255, 255}))
      << "the headless picture is the clear colour";
}

TEST_F(ScreenshotGameTest, AnUnwritableFolderIsLoggedAndTheGameGoesOn) {
  TempFolder temp;
  std::ofstream(temp.path() / "file") << "in the way";
  // The pictures folder is itself a regular file here, so the game's folder below it cannot be
  // made.
  ScopedEnv pictures("XDG_PICTURES_DIR", (temp.path() / "file").string());
  LogCapture log;
  frame();
  keyDown(*game, platform::key::F12);
  frame();
  frame();
  platform::finishScreenshots();
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string prefix = "Could not save screenshot " + (temp.path() / "file" / "Tavrelle").string() + "/tavrelle-";
  EXPECT_EQ(log.lines()[0].rfind(prefix, 0), 0u) << log.lines()[0];
  // The second dot is the full stop of the log sentence, not a part of the file's name.
  EXPECT_TRUE(log.lines()[0].ends_with(".png.")) << log.lines()[0];
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_TRUE(game->running);
  // One frame before the key, two after it and five in the loop make 8, so the failed save has
  // cost none.
  EXPECT_EQ(platform::headless::recorder().framesPresented, 8);
  const std::string notSaved = "Screenshot not saved: " + (temp.path() / "file" / "Tavrelle").string() + "/tavrelle-";
  EXPECT_EQ(std::string(game->overlays.notice.text).rfind(notSaved, 0), 0u) << game->overlays.notice.text;
}

// Where the back-end saves none (the browser), F12 says so, and the key is left to its usual use.
TEST_F(ScreenshotGameTest, WhereNoneAreSavedF12SaysSoAndLeavesTheKeyAlone) {
  // The back-end is shared with the other tests, so screenshots have to come back however this one
  // ends. The destructor sees to that even on an early return.
  struct Reinstall {
    ~Reinstall() { platform::headless::installScreenshots(); }
  } reinstall;
  platform::headless::removeScreenshots();
  LogCapture log;
  frame();
  EXPECT_FALSE(platform::screenshotsAvailable());
  // F12 is no longer claimed by the game, while F1 still is: only the key whose function is
  // missing is given up.
  EXPECT_FALSE(handlesKey(platform::key::F12, platformOffers()));
  EXPECT_TRUE(handlesKey(platform::key::F1, platformOffers()));
  keyDown(*game, platform::key::F12);
  frame();
  frame();
  EXPECT_EQ(platform::headless::recorder().screenshotReads, 0);
  // Compares the whole log, so a second message or a repeat on the next frame would fail.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Screenshots cannot be saved here."});
}
