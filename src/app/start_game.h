#pragma once
// Starting a game: the one sequence the entry point, the replays, the tests and the benchmarks
// all start by. Options say what a start leaves out or adds; the order stays the game's.
#include <memory>
#include <optional>

#include "app/game.h"
#include "platform/window.h"

// Where a measuring run puts the camera instead of the start camera.
struct StartCamera {
  Vec3 position;
  float horizontalAngle = 0, verticalAngle = 0;
};

struct StartOptions {
  // The displays, the game's window and its audio output. Runs on the headless back-end (the
  // replays, the tests, the in-process benchmarks) have no window to open.
  bool window = true;
  platform::FrameMeasuring measuring{};  // pacing and frame counting of whole-program runs
  std::optional<StartCamera> camera{};   // a benchmark's camera instead of the start camera
  bool statistics = false;             // the statistics panel (F3) from the first frame
  // The player's settings from the platform's store. Off for the replays, the tests and the
  // benchmarks: they play with the defaults, whatever the player chose.
  bool playerSettings = false;
};

// In this order: the application name; the displays, the window and the audio output; the
// game, the player's settings and initGame; the options' camera and panel; the clock; the input callbacks; the mouse
// lock; `running`. The loop is the caller's (runMainLoop, or frames of its own).
std::unique_ptr<Game> startGame(const StartOptions& options);
