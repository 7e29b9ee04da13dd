// The page's side of the game: index.html defines these hooks on Module.
#include <emscripten/emscripten.h>

#include "platform/web/web.h"

namespace platform::web {
namespace {

EM_JS(void, callStateHook, (const char* state), {
  if (Module["onGameState"]) Module["onGameState"](UTF8ToString(state));
});

EM_JS(void, callFrameHook, (), {
  if (Module["onFrameShown"]) Module["onFrameShown"]();
});

}  // namespace

void tellPage(const char* state) { callStateHook(state); }
void noteFrameShown() { callFrameHook(); }

}  // namespace platform::web
