// Gamepads of the Gamepad API's "standard" mapping. The page tells of a pad when it connects;
// from then until no pad is left, each frame samples them all and tells the game what changed.
// Without a pad a frame costs one test of a flag. A pad of another mapping is not read.
#include <cstring>

#include "platform/gamepad.h"
#include "platform/web/web.h"
#include "platform/window.h"

namespace platform::web {
namespace {

PadState gPads[gamepad::kMaxPads];  // what the game was last told, by the page's pad index
bool gWatching = false;             // a pad connected since the last sample that found none

void tellGame(int pad, const PadState& now) {
  reportPadChanges(pad, gPads[pad], now, callbacks());
  gPads[pad] = now;
}

EM_BOOL onConnected(int, const EmscriptenGamepadEvent*, void*) {
  gWatching = true;
  return EM_FALSE;
}

// Gone between frames: what it held is let go at once.
EM_BOOL onDisconnected(int, const EmscriptenGamepadEvent* event, void*) {
  const long pad = event->index;
  if (pad < 0 || pad >= gamepad::kMaxPads || !gPads[pad].present || !gameCanRun()) return EM_FALSE;
  InGame inGame;
  tellGame(static_cast<int>(pad), PadState{});
  return EM_FALSE;
}

// A pad of the standard mapping, or nothing (not there, disconnected, another mapping).
PadState sample(int pad, int padCount) {
  static EmscriptenGamepadEvent state;  // 1.6 KB: kept off the small wasm stack
  if (pad >= padCount || emscripten_get_gamepad_status(pad, &state) != EMSCRIPTEN_RESULT_SUCCESS ||
      !state.connected || std::strcmp(state.mapping, "standard") != 0)
    return PadState{};
  return standardPad(state.axis, state.numAxes, state.analogButton, state.digitalButton, state.numButtons);
}

}  // namespace

void installGamepads() {
  emscripten_set_gamepadconnected_callback(nullptr, EM_TRUE, onConnected);
  emscripten_set_gamepaddisconnected_callback(nullptr, EM_TRUE, onDisconnected);
}

// Runs inside the frame's call into the game.
void sampleGamepads() {
  if (!gWatching) return;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  const int padCount = emscripten_get_num_gamepads();
  bool any = false;
  for (int pad = 0; pad < gamepad::kMaxPads; ++pad) {
    const PadState now = sample(pad, padCount);
    any = any || now.present;
    tellGame(pad, now);
  }
  gWatching = any;
}

}  // namespace platform::web
