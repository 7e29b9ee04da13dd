// The floor under the rendered-frame and start-up figures: the game's window, cleared and
// presented and nothing else, on the unpaced back-end. With TAVRELLE_FRAME_LIMIT=1 it only
// creates the window and presents once.
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/window.h"

using namespace platform;

namespace {
bool gRunning = true;
}

int main() {
  setApplicationName("Tavrelle");
  enumerateDisplays();
  WindowSettings settings;  // as the game's own window
  settings.title = "Tavrelle clear and present";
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
  createWindow(settings);
  InputCallbacks callbacks;
  callbacks.keyDown = [](void*, int key) { gRunning = gRunning && key != key::Escape; };
  callbacks.windowClosed = [](void*) { gRunning = false; };
  setInputCallbacks(callbacks);
  while (gRunning) {
    clear(0, 0, 1, 1, 1, 0);
    present();
    processMessages();
  }
  return 0;
}
