// Entry point: the game started with the switches of measuring runs read from the environment
// (README, "Measuring"), then the loop until Escape or the window closes. Of the command line only
// --version and --help are read (each prints and exits); every other argument is ignored.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/measuring_switches.h"
#include "app/start/main_loop.h"
#include "app/start/start_game.h"
#include "platform/start_up.h"
#include "tavrelle_version.h"

// Ask hybrid-graphics drivers for the discrete adapter. The drivers look for the two in the
// executable's export table on Windows, in its dynamic symbol table elsewhere.
#ifdef _WIN32
#define TAVRELLE_EXPORT __declspec(dllexport)
#else
#define TAVRELLE_EXPORT __attribute__((visibility("default"), used))
#endif
extern "C" {
TAVRELLE_EXPORT int NvOptimusEnablement = 1;
TAVRELLE_EXPORT int AmdPowerXpressRequestHighPerformance = 1;
}

namespace {

// The rendering benchmark's camera: TAVRELLE_BENCH_CAMERA="x y z horizontal vertical".
std::optional<StartCamera> benchCamera() {
  const char* text = std::getenv("TAVRELLE_BENCH_CAMERA");
  StartCamera camera;
  if (!text || std::sscanf(text, "%f %f %f %f %f", &camera.position.x, &camera.position.y, &camera.position.z,
                           &camera.horizontalAngle, &camera.verticalAngle) != 5)
    return std::nullopt;
  return camera;
}

// The README of the installed package: the launcher starts the game in <prefix>/share/tavrelle,
// and the package puts the README in <prefix>/share/doc/tavrelle.
std::string readmePlace() {
  std::error_code error;
  const std::filesystem::path installed = std::filesystem::canonical("../doc/tavrelle/README.md", error);
  return error ? std::string("README.md in the game's sources") : installed.string();
}

// --version or --help, whichever comes first, answered on the standard output; true if one was.
bool answeredCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("Tavrelle %s\n", kTavrelleVersion);
      return true;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("Usage: tavrelle [--version | --help]\n"
                  "Tavrelle %s: fly through a kitchen, put down pizzas and watch 500 ants follow their scent.\n"
                  "With neither option the game starts (any other argument is ignored).\n"
                  "  --version  print the version and exit\n"
                  "  --help     print this help and exit\n"
                  "In the game, F1 shows the controls. More in the README: %s\n",
                  kTavrelleVersion, readmePlace().c_str());
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (answeredCommandLine(argc, argv)) return 0;
  StartRequest request;
  request.playerSettings = true;
  request.measuring = frameMeasuringFromEnvironment();
  request.camera = benchCamera();
  request.antCount = antCountFromEnvironment(request.antCount);
  // TAVRELLE_BENCH_STATISTICS=1: the statistics panel (F3) from the first frame.
  if (const char* statistics = std::getenv("TAVRELLE_BENCH_STATISTICS")) request.statistics = *statistics == '1';
  // The start-up and the game live until the process ends, reachable to the end. The platform
  // runs the steps (the browser between its events), then the loop.
  static StartUp* startUp = new StartUp(request);
  platform::runStartUp(
      startUp, [](void* s) { return static_cast<StartUp*>(s)->step(); },
      [](void* s) {
        static Game* game = static_cast<StartUp*>(s)->take().release();
        runMainLoop(*game);
      });
  return 0;
}
