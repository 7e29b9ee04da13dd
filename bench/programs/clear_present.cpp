// The floor under the rendered-frame and start-up figures: the game's window, cleared and
// presented and nothing else (run with TAVRELLE_UNPACED=1). With TAVRELLE_FRAME_LIMIT=1 it only
// creates the window and presents once.
#include "app/measuring_switches.h"
#include "app/start/window_settings.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/window.h"

using namespace platform;

namespace {
bool gRunning = true;
}

int main() {
  setApplicationName(kGameName);
  enumerateDisplays();
  WindowSettings settings = gameWindowSettings();
  settings.title = "Tavrelle clear and present";
  settings.measuring = frameMeasuringFromEnvironment();
  createWindow(settings);
  InputCallbacks callbacks;
  callbacks.event = [](void*, const InputEvent& e) {
    const bool escape = e.kind == EventKind::Press && e.source == Source::Key && e.code == key::Escape;
    gRunning = gRunning && !escape && e.kind != EventKind::WindowClose;
  };
  setInputCallbacks(callbacks);
  while (gRunning) {
    clear(0, 0, 1, 1, 1, 0);
    present();
    processMessages();
  }
  return 0;
}
