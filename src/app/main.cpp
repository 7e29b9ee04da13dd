// Entry point: window, audio, game start-up, then the loop until Escape or the window closes.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "app/window_settings.h"
#include "platform/audio.h"
#include "platform/window.h"

// Ask hybrid-graphics drivers for the discrete adapter.
extern "C" {
__attribute__((visibility("default"), used)) int NvOptimusEnablement = 1;
__attribute__((visibility("default"), used)) int AmdPowerXpressRequestHighPerformance = 1;
}

int main() {  // the command line is ignored
  // glibc's heap trimming makes Mesa's software renderer stall at random.
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_TOP_PAD, 64 * 1024 * 1024);

  platform::setApplicationName("Tavrelle");
  platform::enumerateDisplays();
  platform::createWindow(gameWindowSettings());

  platform::audioInit();
  platform::audioStart();

  static Game* game = new Game;  // lives until the process ends, reachable to the end
  initGame(*game);
  // The rendering benchmark's camera: TAVRELLE_BENCH_CAMERA="x y z horizontal vertical".
  if (const char* camera = std::getenv("TAVRELLE_BENCH_CAMERA"))
    std::sscanf(camera, "%f %f %f %f %f", &game->cameraPos.x, &game->cameraPos.y, &game->cameraPos.z,
                &game->horizontalAngle, &game->verticalAngle);
  // TAVRELLE_BENCH_STATISTICS=1: the statistics panel (F3) from the first frame.
  if (const char* statistics = std::getenv("TAVRELLE_BENCH_STATISTICS")) game->overlays.statistics = *statistics == '1';
  startClock(*game);
  registerInputCallbacks(*game);
  platform::lockMouse();
  game->running = true;
  runMainLoop(*game);
  return 0;
}
