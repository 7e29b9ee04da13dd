#pragma once
// Room app/overlays/: what is drawn over the picture: the HUD, the controls help, the hint, the
// frame statistics and "Paused". The overlays only draw.
// The player's overlays over the HUD: the controls help (F1) with its hint at the start, the
// frame statistics (F3) and the "Paused" line (P). All off by default; drawn with the HUD's
// painter after the HUD, without allocating.
#include <cstdint>

#include "app/controls/bindings.h"
#include "app/overlays/notices.h"
#include "platform/gamepad.h"

namespace platform {
class FrameStatistics;
}  // namespace platform

// The game's own CPU time in one frame, by part, in milliseconds of the platform counter.
struct FrameCpuTimes {
  float update = 0;  // clock, audio, camera
  float pick = 0;
  float colony = 0;
  float draw = 0;    // draw submission: clear, kitchen, room, ants, HUD and overlays
  float total() const { return update + pick + colony + draw; }
};

// What the statistics panel shows, gathered in one place.
struct StatisticsFigures {
  float framesPerSecond = 0, meanMs = 0, maxMs = 0, lastMs = 0;
  FrameCpuTimes cpu;
  int walking = 0, climbing = 0, descending = 0, dead = 0;
  int deaths = 0;
  int pizzas = 0;
  float x = 0, y = 0, z = 0, horizontal = 0, vertical = 0;
};

struct Overlays {
  static constexpr int kRows = 10;  // label and value rows of the statistics panel
  static constexpr int kValueBytes = 40;

  bool help = false;        // F1
  bool statistics = false;  // F3
  FrameCpuTimes cpu;        // of the last frame, measured whether the panel shows or not
  // The panel's values, refreshed a few times a second so that they can be read, and their
  // widths for the right-aligned column.
  char values[kRows][kValueBytes] = {};
  float valueWidths[kRows] = {};
  double valuesTime = -1.0;  // gameTime of the last refresh
  // The hint and the help's last line name the help's key, as the bindings have it; the help
  // lists the controls of the device played last, and the hint and its last line name that
  // device's help button.
  char hints[kDeviceCount][32] = {};
  char closeLines[kDeviceCount][48] = {};
  // The inputs each help line names, by the row of the bindings table that starts the line: the
  // table's words while the line's actions keep their default inputs, else the inputs in force.
  char helpInputs[kMaxBindings][40] = {};
  char version[32] = {};  // "Tavrelle 0.3.0", at the help's top right
  float versionWidth = 0;
  Notice notice;
};

constexpr double kHintSeconds = 10.0;  // the hint ("F1 controls") shows this long, then fades
constexpr double kHintFadeSeconds = 1.0;
constexpr double kStatisticsTextSeconds = 0.25;

// The hint's opacity at a game time: 1, then down to 0 within the fade.
float hintOpacity(double gameTime);

// The labels of the panel's rows, and their values from the figures.
extern const char* const kStatisticsLabels[Overlays::kRows];
void formatStatistics(const StatisticsFigures& figures, char values[Overlays::kRows][Overlays::kValueBytes]);
