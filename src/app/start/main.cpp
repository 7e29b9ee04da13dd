// Entry point: the game started with the switches of measuring runs read from the environment
// (README, "Measuring"), then the loop until Escape or the window closes.
#include <cstdio>
#include <cstdlib>

#include "app/measuring_switches.h"
#include "app/start/main_loop.h"
#include "app/start/start_game.h"
#include "platform/start_up.h"

// Ask hybrid-graphics drivers for the discrete adapter.
extern "C" {
__attribute__((visibility("default"), used)) int NvOptimusEnablement = 1;
__attribute__((visibility("default"), used)) int AmdPowerXpressRequestHighPerformance = 1;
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

}  // namespace

int main() {  // the command line is ignored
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
