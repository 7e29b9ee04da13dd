// The page's side of the game: index.html defines these functions on Module.page.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

#include "platform/controls_list.h"
#include "platform/gamepad.h"
#include "platform/menu_rows.h"
#include "platform/screen.h"
#include "platform/web/web.h"

namespace platform::web {
namespace {

// Forwards calls from C++ to the page's JavaScript, each through a small EM_JS bridge. Text
// crosses as a pointer into the program's memory, and UTF8ToString copies it before the page sees
// it, so a caller's buffer need only last for the call. The screen wrapper drops repeats and the
// menu wrapper builds JSON first; the others pass their arguments straight on.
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

EM_JS(void, callMenuHook, (const char* json), {
  Module["page"]["showMenuRows"](UTF8ToString(json));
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
  // Matches neither 0 nor 1, so the first call reaches the page whichever value it brings; false,
  // false, true makes two hook calls.
  static int told = -1;
  if (told == static_cast<int>(on)) return;
  told = on;
  web::callScreenHook(on);
}

void showControlInputs(const char* lines) { web::callControlsHook(lines); }

// As JSON: [{"label": ..., "x": ..., ...}, ...]; the labels are the game's own words.
void showMenuRows(const MenuRow* rows, int count) {
  std::string json = "[";
  for (int i = 0; i < count; ++i) {
    const MenuRow& r = rows[i];
    std::string label;
    for (const char* c = r.label; *c; ++c) {
      // Unescaped, a quote would end the JSON string early: A"B goes out as A\"B.
      if (*c == '"' || *c == '\\') label += '\\';
      // JSON strings allow no raw control characters, so these are dropped. Without the cast,
      // UTF-8 bytes from 0x80 up would be negative where char is signed, and lost too.
      if (static_cast<unsigned char>(*c) >= 0x20) label += *c;
    }
    char numbers[192];
    std::snprintf(numbers, sizeof numbers,
                  "\"x\":%.1f,\"y\":%.1f,\"width\":%.1f,\"height\":%.1f,\"valueLeft\":%.1f,\"valueRight\":%.1f",
                  static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
                  static_cast<double>(r.height), static_cast<double>(r.valueLeft), static_cast<double>(r.valueRight));
    // The comma comes before each row but the first, so no rows give [].
    json.append(i ? ",{" : "{").append("\"label\":\"").append(label).append("\",").append(numbers).append("}");
  }
  web::callMenuHook(json.append("]").c_str());
}

namespace gamepad {
void rumble(float strength, int milliseconds) { web::callRumbleHook(strength, milliseconds); }
}  // namespace gamepad

}  // namespace platform
