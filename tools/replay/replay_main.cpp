// Plays input scripts into the headless game and prints each one's world hash:
//   tavrelle_replay <frames> <script>...
// Run from the game's run directory. The same scripts must print the same hashes in every
// build (Debug, Release, sanitizers).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log.h"
#include "app/headless/replay_runner.h"

namespace {
void quiet(void*, const char*) {}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tavrelle_replay <frames> <script>...\n");
    return 2;
  }
  ReplayOptions options;
  options.frames = std::atoi(argv[1]);
  platform::setLogSink(&quiet, nullptr);
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    platform::headless::InputScript script;
    std::string error;
    if (!platform::headless::parseInputScript(text.str(), script, error)) {
      std::fprintf(stderr, "%s: %s\n", argv[i], error.c_str());
      return 1;
    }
    const ReplayResult result = runReplay(script, options);
    std::printf("%016llx %d %s\n", static_cast<unsigned long long>(result.hash), result.framesRun, argv[i]);
  }
  return 0;
}
