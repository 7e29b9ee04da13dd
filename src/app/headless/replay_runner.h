#pragma once
// Plays an input script into a fresh game on the headless back-end with a fixed clock.
#include <cstdint>
#include <functional>

#include "platform/headless/replay.h"

struct Game;

struct ReplayOptions {
  uint64_t startCounter = 1'000'000'000'000ull;  // fixes the seed: 100000 hundredths
  double frameSeconds = 1.0 / 60.0;
  int frames = 600;
  std::function<void(const Game&)> afterFrame;  // after each frame's input, for tests that watch
  bool scanEveryBox = false;  // the colony probes by scanning every box instead of its index
};

struct ReplayResult {
  uint64_t hash = 0;
  int framesRun = 0;
  bool closed = false;  // the script ended the game (Escape or close) before the last frame
};

ReplayResult runReplay(const platform::headless::InputScript& script, const ReplayOptions& options);
