// What the player keeps in the settings file, whatever else writes it: a second game, the
// player's editor, a link to a dotfiles folder, a file in another system's form, an earlier
// game killed while saving. Each case ends with the file byte for byte, the files beside it,
// and the settings in force in the game that saved last.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "app/settings/player_settings.h"
#include "platform/headless/headless.h"
#include "platform/settings_store.h"
#include "support/log_capture.h"
#include "support/read_file.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
namespace headless = platform::headless;

namespace {

// The mode is set explicitly because a new file's own mode depends on the process's umask, and the
// cases compare permissions exactly.
void writeFile(const fs::path& path, const std::string& bytes, fs::perms mode = fs::perms(0644)) {
  std::ofstream(path, std::ios::binary) << bytes;
  fs::permissions(path, mode);
}

// One start of the game. Each call returns separate settings, so two calls stand for two games
// running side by side over the same file.
PlayerSettings started() {
  PlayerSettings game;
  loadPlayerSettings(game);
  return game;
}

// The folder with the settings file, and another for what a link leads to.
struct Folders {
  // The link's target lives in a folder of its own, so that files appearing beside the target and
  // files appearing beside the link can be told apart.
  TempFolder home, dotfiles{"tavrelle-dotfiles"};
  fs::path file() const { return home.path() / "settings.ini"; }
};

// One situation and its whole outcome. The fields after `inForce` have defaults for the ordinary
// ending: nothing else in the folder, mode 0644 and no message.
struct KeepingCase {
  const char* name;
  std::function<void(const Folders&)> before;  // the folder as the player left it
  // The games: what they do, the last one returned. None: one game turns vibration off.
  std::function<PlayerSettings(const Folders&)> play;
  std::string file;                              // the settings' bytes afterwards (through a link)
  std::function<void(Settings&)> inForce;        // over the defaults
  // Compared as a whole, so an unexpected file fails as much as a missing one. The settings file
  // and its lock are left out.
  std::map<std::string, std::string> beside{};   // other files in the folder afterwards, and bytes
  fs::perms mode = fs::perms(0644);              // the settings file's (its target's)
  std::string message = "";
};

void hapticsOff(Settings& s) { s.haptics = false; }

// The play used by cases that give none. Its only change is vibration, which is why `haptics =
// off` is the row added at the end of their expected files.
PlayerSettings oneGameTurnsVibrationOff() {
  PlayerSettings game = started();
  game.values.haptics = false;
  EXPECT_TRUE(savePlayerSettings(game));
  return game;
}

TEST(SettingsKeeping, NothingThePlayerKeepsIsLost) {
  const KeepingCase cases[] = {
      {"two games: one changes the sensitivity, the other inversion",
       [](const Folders& f) { writeFile(f.file(), "mouse_sensitivity = 1\ninvert_mouse = off\n"); },
       [](const Folders&) {
         // Both start before either saves, so the second game still holds sensitivity 1 when it
         // saves. It must write only the row it changed itself: writing all its values would put
         // the 1 back over the first game's 2.
         PlayerSettings first = started(), second = started();
         first.values.mouseSensitivity = 2;
         EXPECT_TRUE(savePlayerSettings(first));
         second.values.invertMouse = true;
         EXPECT_TRUE(savePlayerSettings(second));
         return second;
       },
       "mouse_sensitivity = 2\ninvert_mouse = on\n",
       [](Settings& s) {
         // These are the second game's values: its save also takes the first game's 2 into force.
         s.mouseSensitivity = 2;
         s.invertMouse = true;
       }},
      {"a hand edit while the game runs",
       [](const Folders& f) { writeFile(f.file(), "mouse_sensitivity = 3\n"); },
       [](const Folders& f) {
         PlayerSettings game = started();
         // The edit comes after the start, so the game has not seen these rows. Saving must read
         // the file again, keep the new row and the comment, and take the 90 into force.
         writeFile(f.file(), "mouse_sensitivity = 3\nfield_of_view = 90\n# mine\n");
         game.values.haptics = false;
         EXPECT_TRUE(savePlayerSettings(game));
         return game;
       },
       "mouse_sensitivity = 3\nfield_of_view = 90\n# mine\nhaptics = off\n",
       [](Settings& s) {
         s.mouseSensitivity = 3;
         s.fieldOfView = 90;
         s.haptics = false;
       }},
      {"a hand edit of a row the game then changes: the game's",
       [](const Folders& f) { writeFile(f.file(), "haptics = on\n"); },
       [](const Folders& f) {
         PlayerSettings game = started();
         // The edit changes the text but not the meaning, as `yes` and `on` both switch it on. The
         // game's own change to the same row then wins, in place, without a second `haptics` row.
         writeFile(f.file(), "haptics = yes\n");
         game.values.haptics = false;
         EXPECT_TRUE(savePlayerSettings(game));
         return game;
       },
       "haptics = off\n", hapticsOff},
      {"a link to a dotfiles folder, to a 0600 file with a line that is not a setting",
       [](const Folders& f) {
         writeFile(f.dotfiles.path() / "tavrelle.ini", "SECRET-TOKEN-abc123\nmouse_sensitivity = 2\n", fs::perms(0600));
         // The save has to go through the link to its target: replacing the link with a plain file
         // would cut the player's dotfiles off from the game.
         fs::create_symlink(f.dotfiles.path() / "tavrelle.ini", f.file());
       },
       {}, "mouse_sensitivity = 2\nhaptics = off\n",
       [](Settings& s) {
         s.mouseSensitivity = 2;
         s.haptics = false;
       },
       {{"settings.ini.bad", "SECRET-TOKEN-abc123\nmouse_sensitivity = 2\n"}}, fs::perms(0600),
       kSettingsNotAllReadMessage},
      {"a 0600 file keeps its mode", [](const Folders& f) { writeFile(f.file(), "# mine\n", fs::perms(0600)); }, {},
       "# mine\nhaptics = off\n", hapticsOff, {}, fs::perms(0600)},
      {"a NUL byte costs its line only",
       [](const Folders& f) { writeFile(f.file(), std::string("mouse_sensitivity = 2\n\0\ninvert_mouse = on\n", 42)); },
       {}, "mouse_sensitivity = 2\ninvert_mouse = on\nhaptics = off\n",
       [](Settings& s) {
         // The rows on both sides of the NUL are still in force. The string needs its length
         // spelled out, since a plain literal would end at the NUL: 22 bytes for the first row, 2
         // for the NUL and its line end, 18 for the last row, 42 in all.
         s.mouseSensitivity = 2;
         s.invertMouse = true;
         s.haptics = false;
       },
       {{"settings.ini.bad", std::string("mouse_sensitivity = 2\n\0\ninvert_mouse = on\n", 42)}}, fs::perms(0644),
       kSettingsNotAllReadMessage},
      {"a Latin-1 byte in a comment costs the comment only",
       [](const Folders& f) { writeFile(f.file(), "# K\xFC" "che\nmouse_sensitivity = 2\n"); }, {},
       "mouse_sensitivity = 2\nhaptics = off\n",
       [](Settings& s) {
         // The byte FC is not valid UTF-8, so that line leaves the file and survives only in the
         // copy. The literal is split after `\xFC` because the `c` that follows would otherwise
         // count as another hex digit.
         s.mouseSensitivity = 2;
         s.haptics = false;
       },
       {{"settings.ini.bad", "# K\xFC" "che\nmouse_sensitivity = 2\n"}}, fs::perms(0644), kSettingsNotAllReadMessage},
      {"a byte-order mark",
       [](const Folders& f) { writeFile(f.file(), "\xEF\xBB\xBFmouse_sensitivity = 2\n"); }, {},
       "\xEF\xBB\xBFmouse_sensitivity = 2\nhaptics = off\n",
       [](Settings& s) {
         // The mark must not become part of the first key, or the sensitivity would be lost. It
         // also stays at the very start of the saved file.
         s.mouseSensitivity = 2;
         s.haptics = false;
       }},
      {"no line end after the last line",
       [](const Folders& f) { writeFile(f.file(), "mouse_sensitivity = 2"); }, {},
       "mouse_sensitivity = 2\nhaptics = off\n",
       [](Settings& s) {
         // A line end has to be added before the new row, or the two would run together as
         // `2haptics = off`.
         s.mouseSensitivity = 2;
         s.haptics = false;
       }},
      {"CR LF line ends",
       [](const Folders& f) { writeFile(f.file(), "# mine\r\nmouse_sensitivity = 2\r\n"); }, {},
       "# mine\r\nmouse_sensitivity = 2\r\nhaptics = off\r\n",
       [](Settings& s) {
         // The added row takes the file's own line ends, so the result is not a mix of two kinds.
         s.mouseSensitivity = 2;
         s.haptics = false;
       }},
      {"stray temporaries of a game killed while saving",
       [](const Folders& f) {
         writeFile(f.file(), "mouse_sensitivity = 2\n");
         writeFile(f.home.path() / "settings.ini.Ab12Cd", "mouse_sens");
         writeFile(f.home.path() / "settings.ini.zzzzzz", "");
         // The two files above have six letters or digits after the last dot and must be gone by
         // the end. `notes` has only five, so it is the player's and stays.
         writeFile(f.home.path() / "settings.ini.notes", "mine\n");
       },
       {}, "mouse_sensitivity = 2\nhaptics = off\n",
       [](Settings& s) {
         s.mouseSensitivity = 2;
         s.haptics = false;
       },
       {{"settings.ini.notes", "mine\n"}}},
      {"a second damage keeps the first damaged copy",
       [](const Folders& f) {
         // The name for a first copy is taken, so the new damage must go to `settings.ini.bad.2`
         // and leave this one untouched.
         writeFile(f.home.path() / "settings.ini.bad", "first damage\n");
         writeFile(f.file(), "second damage\nmouse_sensitivity = 2\n");
       },
       {}, "mouse_sensitivity = 2\nhaptics = off\n",
       [](Settings& s) {
         s.mouseSensitivity = 2;
         s.haptics = false;
       },
       {{"settings.ini.bad", "first damage\n"}, {"settings.ini.bad.2", "second damage\nmouse_sensitivity = 2\n"}},
       fs::perms(0644), kSettingsNotAllReadMessage},
      {"copies enough: the oldest are kept, a text already kept is not kept again",
       [](const Folders& f) {
         // Each copy contains its own name, so one that was overwritten or shifted to another
         // number would show.
         for (const char* name : {"settings.ini.bad", "settings.ini.bad.2", "settings.ini.bad.3"})
           writeFile(f.home.path() / name, std::string(name) + "\n");
         // With three copies there already, this text is put in none of them, and the save still
         // goes ahead.
         writeFile(f.file(), "fourth damage\n");
       },
       [](const Folders&) {
         PlayerSettings game = started();
         started();  // a second start over the same damage
         game.values.haptics = false;
         EXPECT_TRUE(savePlayerSettings(game));
         return game;
       },
       "haptics = off\n", hapticsOff,
       {{"settings.ini.bad", "settings.ini.bad\n"}, {"settings.ini.bad.2", "settings.ini.bad.2\n"},
        {"settings.ini.bad.3", "settings.ini.bad.3\n"}},
       fs::perms(0644), kSettingsNotAllReadMessage},
      {"numbers as a person writes them",
       [](const Folders& f) { writeFile(f.file(), "mouse_sensitivity = 1\n"); },
       [](const Folders&) {
         PlayerSettings game = started();
         // The nearest float to 1.3 is about 1.29999995, and the one to 0.15 about 0.15000001. The
         // file must show the short forms.
         game.values.mouseSensitivity = 1.3f;
         game.values.padMoveDeadZone = 0.15f;
         EXPECT_TRUE(savePlayerSettings(game));
         return game;
       },
       "mouse_sensitivity = 1.3\npad_move_dead_zone = 0.15\n",
       [](Settings& s) {
         // Compared exactly, so the short text must also read back as the very same float.
         s.mouseSensitivity = 1.3f;
         s.padMoveDeadZone = 0.15f;
       }},
  };
  for (const KeepingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Folders folders;
    c.before(folders);
    // Set after `before` has prepared the folder and ahead of the first load, so the games meet
    // the folder as the player left it.
    headless::useSettingsFile(folders.file().string());
    LogCapture log;
    // An empty `std::function` tests false, which selects the shared play.
    const PlayerSettings last = c.play ? c.play(folders) : oneGameTurnsVibrationOff();

    EXPECT_EQ(readFile(folders.file()), c.file);
    Settings expected;
    c.inForce(expected);
    EXPECT_EQ(last.values, expected);
    // A new start reads what the last save left.
    EXPECT_EQ(started().values, expected);
    // Where the text was damaged, the message is expected to outlast the successful save, so the
    // player can still see it.
    EXPECT_EQ(last.message, c.message);
    // Following one step is enough, since the case links straight to the real file.
    const fs::path real = fs::is_symlink(folders.file()) ? fs::read_symlink(folders.file()) : folders.file();
    EXPECT_EQ(fs::status(real).permissions(), c.mode);
    std::map<std::string, std::string> beside;
    for (const auto& entry : fs::directory_iterator(folders.home.path())) {
      const std::string name = entry.path().filename().string();
      if (name != "settings.ini" && name != "settings.ini.lock") {
        // A copy must be a file of its own, not another link.
        EXPECT_FALSE(entry.is_symlink()) << name;
        beside[name] = readFile(entry.path());
      }
    }
    EXPECT_EQ(beside, c.beside);
    // The comparison is with the case's exact name: if one is reworded without the other, these
    // checks are skipped without a failure.
    if (c.name == std::string("a link to a dotfiles folder, to a 0600 file with a line that is not a setting")) {
      EXPECT_TRUE(fs::is_symlink(folders.file()));
      // The copy holds the same text as a file only its owner may read, so it must not be more
      // open than the original.
      EXPECT_EQ(fs::status(folders.home.path() / "settings.ini.bad").permissions(), fs::perms(0600));
      // Only the target is in there: no temporary, lock or copy has been left in the player's
      // other folder.
      EXPECT_EQ(std::distance(fs::directory_iterator(folders.dotfiles.path()), fs::directory_iterator()), 1);
    }
  }
}

// Four games saving at once, each its own row over and over: the lock holds every other save off
// between a save's read and its rename, so none writes another's older value back.
TEST(SettingsKeeping, FourGamesSavingAtOnceLoseNothing) {
  Folders folders;
  writeFile(folders.file(), "# four games\n");
  headless::useSettingsFile(folders.file().string());
  constexpr int kSaves = 25;
  // Pointers to members, one for each game, so that no two processes ever change the same row.
  float Settings::*const rows[] = {&Settings::mouseSensitivity, &Settings::padSensitivity, &Settings::touchSensitivity,
                                   &Settings::padLookDeadZone};
  // The parent works out the same values again for the final check. The dead zone takes smaller
  // steps: save 25 gives 0.5 there and 2.5 in the other rows.
  const auto value = [](int game, int save) { return game == 3 ? 0.02f * save : 0.1f * save; };
  std::vector<pid_t> games;
  for (int game = 0; game < 4; ++game) {
    const pid_t child = fork();
    if (child < 0) GTEST_SKIP() << "no second process here";
    if (child == 0) {
      // Loaded after the fork, so each process has its own idea of the file, which the other three
      // soon make out of date.
      PlayerSettings settings = started();
      for (int save = 1; save <= kSaves; ++save) {
        settings.values.*rows[game] = value(game, save);
        // A failed EXPECT in a child would be lost with its process, so the exit status carries
        // the failure to the parent.
        if (!savePlayerSettings(settings)) _exit(2);
      }
      // Returning instead would let the child run on through the rest of the test as a second
      // parent.
      _exit(0);
    }
    games.push_back(child);
  }
  for (const pid_t game : games) {
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a game's save failed";
  }
  const PlayerSettings last = started();
  // After 100 saves in all, each row must hold its own game's last value. One stale write over
  // another game's final save would leave a smaller number.
  for (int game = 0; game < 4; ++game) EXPECT_EQ(last.values.*rows[game], value(game, kSaves)) << "row " << game;
  EXPECT_EQ(readFile(folders.file()).rfind("# four games\n", 0), 0u);
}

// No home folder at all: nowhere to keep them, so they hold for the game, and the options say so.
TEST(SettingsKeeping, WithNoHomeFolderTheyHoldUntilTheGameEnds) {
  headless::setSettingsNowhere(true);
  LogCapture log;
  PlayerSettings game = started();
  // The message is there from the start, before anything has been changed.
  EXPECT_EQ(game.message, kSettingsNotSavedMessage);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("no home folder"), std::string::npos);
  game.values.haptics = false;
  EXPECT_FALSE(savePlayerSettings(game));
  EXPECT_FALSE(game.values.haptics);
  EXPECT_EQ(game.message, kSettingsNotSavedMessage);
  // The failed save adds nothing to the line already logged at the start.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(headless::storedSettings().has_value());
}

// Another tab's save, told by its storage event: in force at the next frame, and this game's next
// change merges over it.
TEST(SettingsKeeping, ASaveElsewhereIsTakenIntoForce) {
  headless::setStoredSettings("mouse_sensitivity = 1\n");
  PlayerSettings game = started();
  // Replaces the stored text behind the running game's back and raises the sign checked on the
  // next line. The game still holds 1 until it reloads.
  headless::changeSettingsElsewhere("mouse_sensitivity = 4\n");
  ASSERT_TRUE(platform::settingsChangedElsewhere());
  reloadPlayerSettings(game);
  EXPECT_EQ(game.values.mouseSensitivity, 4.0f);
  game.values.invertTouch = true;
  ASSERT_TRUE(savePlayerSettings(game));
  // The 4 stays although this game began with 1: after the reload, only the inversion counts as
  // its own change.
  EXPECT_EQ(headless::storedSettings().value(), "mouse_sensitivity = 4\ninvert_touch = on\n");
}

}  // namespace
