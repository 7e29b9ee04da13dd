// The player's settings kept between runs: read at start-up, saved on a change, and every way the
// stored text can be damaged or out of reach, on the headless back-end's memory and on real files
// through the desktop's store.
#include "app/settings/player_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/start/start_game.h"
#include "formats/settings_text.h"
#include "platform/desktop/settings_file.h"
#include "platform/headless/headless.h"
#include "support/log_capture.h"
#include "support/read_file.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
namespace headless = platform::headless;

namespace {

const fs::path kFixtures = fs::path(TAVRELLE_TEST_DIR) / "fixtures/settings";

// The temporary stream is destroyed at the end of the statement, which flushes and closes the
// file, so the bytes can be read back as soon as this returns. Binary mode keeps line ends as
// given.
void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Runs `check` as a user without privileges, whose permissions the kernel enforces: root reads
// every file whatever its mode bits. Returns what `check` returned. Not root: runs it here.
std::string asUnprivileged(const std::function<std::string()>& check) {
  if (geteuid() != 0) return check();
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    // The group goes first: once the user id is no longer root's, the process may not change its
    // group any more. If either call fails, the text returned is not empty, so callers that expect
    // "" fail instead of passing with root's rights.
    std::string result = setgid(65534) == 0 && setuid(65534) == 0 ? check() : "could not become nobody";
    const ssize_t written = write(pipeEnds[1], result.data(), result.size());
    // `_exit` leaves without running destructors or exit handlers, so the forked copy neither
    // cleans up objects the parent still uses nor flushes the parent's buffered output a second
    // time.
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  // The parent has to close its own write end, since `read` reports the end of the data only when
  // no write end is open. With this one left open the loop below would wait forever.
  close(pipeEnds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  // Waiting comes after reading: a child whose result is larger than the pipe's buffer blocks in
  // `write` until someone reads, and waiting first would then leave both processes stuck.
  waitpid(child, &status, 0);
  return result;
}

// Hands the folder and the settings file (when there is one) to that user.
void giveToUnprivileged(const fs::path& folder) {
  // Without root, `asUnprivileged` runs its check in this same process, which made the files and
  // owns them already.
  if (geteuid() != 0) return;
  // The folder is handed over as well as the file, because a save creates new entries in it, and
  // that takes write permission on the folder itself.
  for (const fs::path& path : {folder, folder / "settings.ini"}) {
    if (fs::exists(path)) {
      EXPECT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
  }
}

TEST(PlayerSettings, NoneStoredIsTheDefaultsWithoutAWord) {
  LogCapture log;
  PlayerSettings settings;
  loadPlayerSettings(settings);
  EXPECT_EQ(settings.values, Settings());
  EXPECT_EQ(settings.message, "");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(headless::storedSettings().has_value());  // reading writes nothing
  EXPECT_FALSE(headless::damagedSettingsCopy().has_value());
}

TEST(PlayerSettings, ASavedChangeIsReadAtTheNextStartWithTheCommentsKept) {
  // The fixture holds comments, an indented row, an empty line and a key the game does not know,
  // all of which must come through the save further down.
  headless::setStoredSettings(readFile(kFixtures / "edited.ini"));
  LogCapture log;
  PlayerSettings settings;
  loadPlayerSettings(settings);
  EXPECT_EQ(settings.values.mouseSensitivity, 0.5f);
  EXPECT_TRUE(settings.values.steadyMouseLook);
  EXPECT_EQ(settings.message, "");
  ASSERT_EQ(log.lines().size(), 1u);  // the unknown key, and no more
  EXPECT_NE(log.lines()[0].find("shader_quality"), std::string::npos);

  settings.values.fieldOfView = 75;
  ASSERT_TRUE(savePlayerSettings(settings));
  const std::string saved = headless::storedSettings().value();
  // `rfind(text, 0)` can match at position 0 only, so a result of 0 means "starts with". The
  // fixture's text must come back unchanged, spacing and unknown key included, with the changed
  // row somewhere after it.
  EXPECT_EQ(
      saved.rfind("# My settings: the mouse is a 1000 Hz one.\nmouse_sensitivity = 0.5\n\n# steady for the fast mouse\n"
                  "  mouse_look = steady\nshader_quality = ultra\nkeys.pause_ants = P, Mouse middle\n",
                  0),
      0u)
      << saved;
  // The line ends on both sides show that the new row stands on a line of its own.
  EXPECT_NE(saved.find("\nfield_of_view = 75\n"), std::string::npos) << saved;

  PlayerSettings next;
  loadPlayerSettings(next);
  EXPECT_EQ(next.values, settings.values);
  EXPECT_FALSE(headless::damagedSettingsCopy().has_value());
}

TEST(PlayerSettings, SettingsThatCannotBeSavedHoldForTheRun) {
  headless::setSettingsSaving(false);
  LogCapture log;
  PlayerSettings settings;
  loadPlayerSettings(settings);
  settings.values.haptics = false;
  EXPECT_FALSE(savePlayerSettings(settings));
  // A second change after a failed save: the first must still hold as well, which shows that a
  // failure does not roll the values back.
  settings.values.invertPad = true;
  EXPECT_FALSE(savePlayerSettings(settings));
  EXPECT_FALSE(settings.values.haptics);
  EXPECT_TRUE(settings.values.invertPad);
  EXPECT_EQ(settings.message, kSettingsNotSavedMessage);
  // Loading with nothing stored logs nothing, so this one line comes from the two failed saves
  // together.
  EXPECT_EQ(log.lines().size(), 1u);  // said once
  headless::setSettingsSaving(true);
  EXPECT_TRUE(savePlayerSettings(settings));
  // A save that succeeds takes the earlier message away again.
  EXPECT_EQ(settings.message, "");
}

TEST(PlayerSettings, OnlyAStartThatAsksReadsThem) {
  headless::setStoredSettings("mouse_sensitivity = 3\n");
  StartRequest options;
  options.window = false;
  // `playerSettings` has not been set yet, so the stored 3 must be ignored and the defaults stay.
  EXPECT_EQ(startGame(options)->settings.values, Settings());  // a replay's, a test's, a benchmark's
  options.playerSettings = true;
  EXPECT_EQ(startGame(options)->settings.values.mouseSensitivity, 3.0f);  // the player's game
}

// Damaged or out of reach, in the desktop's file: the defaults for what could not be read, one
// log line, the message, and the file kept beside before a save replaces it.
struct DamagedCase {
  const char* name;
  // Puts the damaged thing at the path where the settings file belongs.
  std::function<void(const fs::path& file)> make;
  std::function<void(Settings&)> read;  // what is read of it, over the defaults
  // False for the folder, which has no text to keep.
  bool copyKept = true;
  bool unprivileged = false;  // the file's owner without permission to read it
};

TEST(PlayerSettingsFile, ADamagedFileNeverStopsTheGame) {
  // Returns a maker that copies the named fixture into place. It captures only the pointer, which
  // is enough for the string literals passed here.
  const auto fixture = [](const char* name) {
    return [name](const fs::path& file) { fs::copy_file(kFixtures / name, file); };
  };
  const DamagedCase cases[] = {
      {"binary garbage", fixture("garbage.ini"), [](Settings&) {}},
      {"wrong types", fixture("wrong_types.ini"), [](Settings& s) { s.fieldOfView = 70; }},
      {"very large",
       [](const fs::path& file) {
         // Each line is a valid setting, so the size alone is at fault. The loop stops at the
         // first length above the limit, and the defaults expected show that none of the oversized
         // text is applied, not even its first line.
         std::string text;
         while (text.size() <= formats::kSettingsTextMaxBytes) text += "mouse_sensitivity = 2\n";
         writeFile(file, text);
       },
       [](Settings&) {}},
      {"a folder in its place", [](const fs::path& file) { fs::create_directory(file); }, [](Settings&) {}, false},
      {"no permission",
       [](const fs::path& file) {
         // The row is valid but cannot be read, so the default sensitivity is expected and not 2.
         writeFile(file, "mouse_sensitivity = 2\n");
         fs::permissions(file, fs::perms::none);
       },
       [](Settings&) {}, true, true},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.path() / "settings.ini", copy = folder.path() / "settings.ini.bad";
    c.make(file);
    std::string original;
    // The folder case skips this, and its empty `original` is never compared because it keeps no
    // copy.
    if (fs::is_regular_file(file)) {
      // Without root the test itself needs read permission to remember the original bytes. The
      // case that is about missing permission loses it again two lines down.
      fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
      original = readFile(file);
      if (c.unprivileged) fs::permissions(file, fs::perms::none);
    }
    // The path is set before any fork, so the child process inherits it.
    headless::useSettingsFile(file.string());
    if (c.unprivileged) giveToUnprivileged(folder.path());

    // Problems are gathered as text, with "" for success, because this may run in a forked child,
    // where a failed EXPECT would be recorded only in the child's memory and lost.
    const auto startAndSave = [&] {
      LogCapture log;
      PlayerSettings settings;
      loadPlayerSettings(settings);
      Settings expected;
      c.read(expected);
      std::string result;
      if (!(settings.values == expected)) result += "settings other than expected; ";
      if (log.lines().size() != 1)
        result += std::to_string(log.lines().size()) + " log lines; ";
      else if (log.lines()[0].find("Settings: " + file.string()) != 0)
        result += "log: " + log.lines()[0] + "; ";
      if (settings.message != kSettingsNotAllReadMessage) result += "message: " + settings.message + "; ";
      // Looked at before the save, so it is the load that must have made the copy.
      if (fs::exists(copy) != c.copyKept) result += "copy kept: " + std::to_string(fs::exists(copy)) + "; ";
      // The next change saves what is in force; the damaged text stays in the copy.
      settings.values.padSensitivity = 4;
      const bool saved = savePlayerSettings(settings);
      // A save must succeed for each case but the folder, so the two flags have to differ: a file
      // gives saved 1 and directory 0, a folder 0 and 1. Equal values are the failure.
      if (saved == fs::is_directory(file)) result += "saved: " + std::to_string(saved) + "; ";
      return result;
    };
    EXPECT_EQ(c.unprivileged ? asUnprivileged(startAndSave) : startAndSave(), "");

    if (c.copyKept) {
      // This holds for the file without read permission too: its bytes, remembered before the
      // permission was taken away, must be in the copy.
      EXPECT_EQ(readFile(copy), original);
    }
    if (fs::is_directory(file)) continue;  // the folder stays the player's; nothing else is written
    // A child's settings are gone with its process, so this fresh load judges only what reached
    // the disk. For the wrong types that is field of view 70 together with pad sensitivity 4, and
    // no message, since the saved file is whole again.
    PlayerSettings next;
    loadPlayerSettings(next);
    Settings expected;
    c.read(expected);
    expected.padSensitivity = 4;
    EXPECT_EQ(next.values, expected);
    EXPECT_EQ(next.message, "");
    // Only the file, its copy and the lock may remain, so a temporary left by the save fails here.
    for (const auto& entry : fs::directory_iterator(folder.path()))
      EXPECT_TRUE(entry.path() == file || entry.path() == copy || entry.path().string() == file.string() + ".lock")
          << "left behind: " << entry.path();
  }
}

TEST(PlayerSettingsFile, AFolderThatCannotBeWrittenKeepsTheSettingsForTheRun) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.ini";
  writeFile(file, "mouse_sensitivity = 2\n");
  headless::useSettingsFile(file.string());
  // Mode 0555: everyone may list and enter the folder, but nobody may create, rename or remove an
  // entry. The file itself stays writable, so a save that fell back to overwriting it in place
  // would show up in the checks below.
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const std::string result = asUnprivileged([&] {
    LogCapture log;
    std::string result;
    PlayerSettings settings;
    loadPlayerSettings(settings);
    if (settings.values.mouseSensitivity != 2) result += "not read; ";
    settings.values.mouseSensitivity = 3;
    if (savePlayerSettings(settings)) result += "saved; ";
    if (settings.message != kSettingsNotSavedMessage) result += "message: " + settings.message + "; ";
    if (settings.values.mouseSensitivity != 3) result += "not held; ";
    // The load succeeds silently, so the one line is the failed save's.
    if (log.lines().size() != 1) result += std::to_string(log.lines().size()) + " log lines; ";
    return result;
  });
  EXPECT_EQ(result, "");
  EXPECT_EQ(readFile(file), "mouse_sensitivity = 2\n");
  // One entry means that the failed save left no temporary, lock or copy behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  fs::permissions(folder.path(), fs::perms::owner_all);  // so that it can be removed
}

TEST(PlayerSettingsFile, TheFirstSaveMakesTheFolders) {
  TempFolder folder;
  // Neither `config` nor `tavrelle` exists yet, so the save has two levels to create.
  const fs::path file = folder.path() / "config/tavrelle/settings.ini";
  headless::useSettingsFile(file.string());
  PlayerSettings settings;
  settings.values.touchSensitivity = 0.25f;
  ASSERT_TRUE(savePlayerSettings(settings));
  // With no earlier text to preserve, the new file opens with the game's own heading.
  EXPECT_EQ(readFile(file).rfind("# Tavrelle's settings", 0), 0u);
  PlayerSettings next;
  loadPlayerSettings(next);
  EXPECT_EQ(next.values, settings.values);
}

TEST(PlayerSettingsFile, TheDesktopFileIsInTheConfigurationFolder) {
  namespace file = platform::settings_file;
  // The first argument is used only when it is an absolute path. Null, empty and relative values
  // fall back to `.config` under the second, the home folder.
  EXPECT_EQ(file::path("/cfg", "/home/ana"), "/cfg/tavrelle/settings.ini");
  EXPECT_EQ(file::path(nullptr, "/home/ana"), "/home/ana/.config/tavrelle/settings.ini");
  EXPECT_EQ(file::path("", "/home/ana"), "/home/ana/.config/tavrelle/settings.ini");
  EXPECT_EQ(file::path("relative/cfg", "/home/ana"), "/home/ana/.config/tavrelle/settings.ini");
  // With both null the beginning depends on the machine, so only the end is checked.
  EXPECT_TRUE(file::path(nullptr, nullptr).ends_with("/.config/tavrelle/settings.ini"));
}

}  // namespace
