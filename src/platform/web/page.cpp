// The page's side of the game: index.html defines these functions on Module.page.
#include <emscripten/emscripten.h>

#include "platform/controls_list.h"
#include "platform/gamepad.h"
#include "platform/screen.h"
#include "platform/web/web.h"

namespace platform::web {
namespace {

EM_JS(void, callStateHook, (const char* state), {
  Module["page"]["gameState"](UTF8ToString(state));
});

EM_JS(void, callFrameHook, (), {
  Module["page"]["frameShown"]();
});

EM_JS(void, callScreenHook, (int on), {
  Module["page"]["keepScreenOn"](on);
});

EM_JS(void, callControlsHook, (const char* lines), {
  Module["page"]["showControlInputs"](UTF8ToString(lines));
});

EM_JS(void, callRumbleHook, (float strength, int milliseconds), {
  Module["page"]["rumble"](strength, milliseconds);
});

}  // namespace

void tellPage(const char* state) { callStateHook(state); }
void noteFrameShown() { callFrameHook(); }

}  // namespace platform::web

namespace platform {

void keepScreenOn(bool on) {
  static int told = -1;
  if (told == static_cast<int>(on)) return;
  told = on;
  web::callScreenHook(on);
}

void showControlInputs(const char* lines) { web::callControlsHook(lines); }

namespace gamepad {
void rumble(float strength, int milliseconds) { web::callRumbleHook(strength, milliseconds); }
}  // namespace gamepad

}  // namespace platform
