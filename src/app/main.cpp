// Entry point: window, audio, game start-up, then the loop until Escape or the window closes.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "app/game.h"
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
  platform::WindowSettings settings;
  settings.title = "Tavrelle";
  settings.width = 1024;
  settings.height = 768;
  settings.x = 100;
  settings.y = 0;
  settings.display = -1;
  settings.resizable = false;
  settings.maximizable = false;
  settings.minimizable = true;
  settings.mode = 0;
  const int rendererFields[5] = {1, 0, 16, 8, 0};
  for (int i = 0; i < 5; ++i) settings.rendererFields[i] = rendererFields[i];
  platform::createWindow(settings);

  platform::audioInit();
  platform::audioStart();

  static Game* game = new Game;  // lives until the process ends, reachable to the end
  initGame(*game);
#ifdef TAVRELLE_UNPACED
  // The rendering benchmark's build only: TAVRELLE_BENCH_CAMERA="x y z horizontal vertical".
  if (const char* camera = std::getenv("TAVRELLE_BENCH_CAMERA"))
    std::sscanf(camera, "%f %f %f %f %f", &game->cameraPos.x, &game->cameraPos.y, &game->cameraPos.z,
                &game->horizontalAngle, &game->verticalAngle);
#endif
  startClock(*game);
  registerInputCallbacks(*game);
  platform::lockMouse();
  game->running = true;
  runMainLoop(*game);
  return 0;
}
