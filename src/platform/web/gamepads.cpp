// Gamepads of the Gamepad API's "standard" mapping, read by this back-end itself from
// navigator.getGamepads() into the standard mapping's 17 buttons and 4 axes: a pad that reports
// more (a page script's, a driver's) costs nothing more and writes nothing past them, and any
// value that is not a number reads as none (input_mapping). The first frame samples them, for a
// pad the page knew before the game listened; after that a pad's connection or disconnection
// (the page's padsChanged) starts the sampling again. While any pad is there, each frame samples
// them all and tells the game what changed, at the time the pad last changed; a pad gone is let
// go with the time of its last sample. A pad of another mapping is not read.
#include <emscripten/emscripten.h>

#include "platform/gamepad.h"
#include "platform/web/web.h"
#include "platform/window.h"

namespace platform::web {
namespace {

PadSample gPads[gamepad::kMaxPads];  // what the game was last told, by the page's pad index
gamepad::PadFamily gFamilies[gamepad::kMaxPads] = {};  // by the pad's id, as last sampled
double gTimes[gamepad::kMaxPads] = {};  // and the time of that sample
bool gWatching = true;  // the next frame samples: at the start, and after a pad came or went

// What the page's pads hold now, the first kMaxPads of them, into fixed arrays: `present` 1 for a
// connected pad of the standard mapping, its axes, its buttons' values and pressed flags, and
// the time it last changed (ms). Indexes past the arrays are never read nor written.
EM_JS(void, readPads, (int pads, int* present, double* axes, double* values, int* pressed, double* times,
                       int axisCount, int buttonCount), {
  var list = navigator.getGamepads ? navigator.getGamepads() : [];
  for (var i = 0; i < pads; ++i) {
    var pad = list && i < list.length ? list[i] : null;
    var standard = !!pad && pad.connected === true && pad.mapping === "standard";
    HEAP32[(present >> 2) + i] = standard ? 1 : 0;
    if (!standard) continue;
    var padAxes = pad.axes || [], buttons = pad.buttons || [];
    for (var a = 0; a < axisCount; ++a) HEAPF64[(axes >> 3) + i * axisCount + a] = a < padAxes.length ? Number(padAxes[a]) : 0;
    for (var b = 0; b < buttonCount; ++b) {
      var button = b < buttons.length ? buttons[b] : null;
      HEAPF64[(values >> 3) + i * buttonCount + b] = button ? Number(button.value) : 0;
      HEAP32[(pressed >> 2) + i * buttonCount + b] = button && button.pressed === true ? 1 : 0;
    }
    var time = Number(pad.timestamp);
    HEAPF64[(times >> 3) + i] = isFinite(time) ? time : 0;
  }
});

EM_JS(int, padsChanged, (), { return Module["page"]["padsChanged"]() ? 1 : 0; });

// The family a pad's id names (platform/gamepad.h's PadFamily: 0 unknown, 1 Xbox, 2 PlayStation,
// 3 Nintendo): the browsers write the maker's name or its USB vendor number there.
EM_JS(int, padFamilyOf, (int index), {
  var list = navigator.getGamepads ? navigator.getGamepads() : [];
  var pad = list && index < list.length ? list[index] : null;
  var id = pad && typeof pad.id === "string" ? pad.id.toLowerCase() : "";
  if (/xbox|xinput|045e/.test(id)) return 1;
  if (/playstation|dualshock|dualsense|054c/.test(id)) return 2;
  if (/nintendo|pro controller|joy-con|057e/.test(id)) return 3;
  return 0;
});

}  // namespace

void installGamepads() {}  // the page listens for pads coming and going

// Runs inside the frame's call into the game.
void sampleGamepads() {
  if (!gWatching && !padsChanged()) return;
  static int present[gamepad::kMaxPads];
  static double axes[gamepad::kMaxPads][kStandardAxes], values[gamepad::kMaxPads][kStandardButtons];
  static int pressed[gamepad::kMaxPads][kStandardButtons];
  static double times[gamepad::kMaxPads];
  readPads(gamepad::kMaxPads, present, &axes[0][0], &values[0][0], &pressed[0][0], times, kStandardAxes,
           kStandardButtons);
  bool any = false;
  for (int pad = 0; pad < gamepad::kMaxPads; ++pad) {
    const PadSample now = present[pad] ? standardPad(axes[pad], kStandardAxes, values[pad], pressed[pad],
                                                     kStandardButtons)
                                       : PadSample{};
    const double time = present[pad] ? eventTime(times[pad]) : gTimes[pad];
    any = any || now.present;
    if (now.present && !gPads[pad].present) gFamilies[pad] = static_cast<gamepad::PadFamily>(padFamilyOf(pad));
    reportPadChanges(pad, gPads[pad], now, time, callbacks());
    gPads[pad] = now;
    gTimes[pad] = time;
  }
  gWatching = any;
}

}  // namespace platform::web

namespace platform::gamepad {

ConnectedPads connectedPads() {
  ConnectedPads pads;
  for (int pad = 0; pad < kMaxPads; ++pad)
    if (web::gPads[pad].present && pads.count++ == 0) pads.family = web::gFamilies[pad];
  return pads;
}

}  // namespace platform::gamepad
