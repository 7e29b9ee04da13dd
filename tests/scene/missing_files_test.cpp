// The whole headless game, started from a copy of the run folder with one file taken away:
// every file loaded at start-up is required, the pizza's files are only read on a click.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace fs = std::filesystem;

namespace {

// The headless game in `folder` for three frames.
ProgramRun runGame(const fs::path& folder) {
  return runProgram(folder, {TAVRELLE_HEADLESS_BINARY}, {{"TAVRELLE_HEADLESS_FRAMES", "3"}}, std::chrono::seconds(120));
}

bool isExecutable(const fs::path& file) {
  return (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

}  // namespace

TEST(MissingFiles, EachRequiredFileIsReportedAndEndsTheGame) {
  const fs::path runFolder = TAVRELLE_RUN_DIR;
  if (!fs::exists(runFolder / "Data" / "Meshes" / "room_floor.obj"))
    GTEST_SKIP() << "the run folder has no kitchen data yet";

  char pattern[] = "/tmp/tavrelle_missing_XXXXXX";
  const fs::path scratch = mkdtemp(pattern);
  const fs::path copy = scratch / "run";
  fs::copy(runFolder, copy, fs::copy_options::recursive);
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(copy))
    if (entry.is_regular_file() && !isExecutable(entry.path())) files.push_back(fs::relative(entry.path(), copy));
  std::sort(files.begin(), files.end());

  const ProgramRun whole = runGame(copy);
  ASSERT_EQ(whole.exitCode, 0) << whole.errors;

  // Read when the player asks: the pizza's files on a click, the scent cloud's program on F2.
  const std::set<std::string> readOnDemand = {"Data/Meshes/pizza.obj", "Data/Meshes/pizza_collider.obj",
                                              "Data/Textures/pizza.png", "scent-cloud.vert", "scent-cloud.frag"};
  const fs::path aside = scratch / "aside";
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    fs::rename(copy / file, aside);
    const ProgramRun run = runGame(copy);
    fs::rename(aside, copy / file);
    if (readOnDemand.count(file.string())) {
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_EQ(run.errors, "");
    } else {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.errors, "Could not open file " + file.string() + ".\n");
    }
  }
  fs::remove_all(scratch);
}
