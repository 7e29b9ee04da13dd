// Gamepads of the Gamepad API's "standard" mapping. The first frame samples them, for a pad the
// page knew before the game listened (its connection event came and went); after that a pad's
// connection starts the sampling again. While any pad is there, each frame samples them all and
// tells the game what changed, at the time the pad last changed. Without a pad a frame costs one
// test of a flag. A pad of another mapping is not read.
#include <cstring>

#include "platform/gamepad.h"
#include "platform/web/web.h"
#include "platform/window.h"

namespace platform::web {
namespace {

PadSample gPads[gamepad::kMaxPads];  // what the game was last told, by the page's pad index
double gTimes[gamepad::kMaxPads] = {};  // and the time of that sample
bool gWatching = true;  // the next frame samples: at the start, and after a pad connected

void tellGame(int pad, const PadSample& now, double time) {
  reportPadChanges(pad, gPads[pad], now, time, callbacks());
  gPads[pad] = now;
  gTimes[pad] = time;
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
  tellGame(static_cast<int>(pad), PadSample{}, eventTime(event->timestamp));
  return EM_FALSE;
}

// A pad of the standard mapping, or nothing (not there, disconnected, another mapping), and the
// time it last changed (that of the last sample for a pad gone).
PadSample sample(int pad, int padCount, double& time) {
  static EmscriptenGamepadEvent state;  // 1.6 KB: kept off the small wasm stack
  time = gTimes[pad];
  if (pad >= padCount || emscripten_get_gamepad_status(pad, &state) != EMSCRIPTEN_RESULT_SUCCESS ||
      !state.connected || std::strcmp(state.mapping, "standard") != 0)
    return PadSample{};
  time = eventTime(state.timestamp);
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
    double time = 0;
    const PadSample now = sample(pad, padCount, time);
    any = any || now.present;
    tellGame(pad, now, time);
  }
  gWatching = any;
}

}  // namespace platform::web
