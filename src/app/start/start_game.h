#pragma once
// Room app/start/: a game's start in steps, the entry point and the platform's loop.
// Starting a game: the one sequence the entry point, the replays, the tests and the benchmarks
// all start by. Options say what a start leaves out or adds; the order stays the game's.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/game.h"
#include "platform/start_up.h"
#include "platform/window.h"

// Where a measuring run puts the camera instead of the start camera.
struct StartCamera {
  Vec3 position;
  float horizontalAngle = 0, verticalAngle = 0;
};

// What a start is asked for: the same game, with or without a window, the player's settings, the
// measuring switches, a camera of its own.
struct StartRequest {
  // The displays, the game's window and its audio output. Runs on the headless back-end (the
  // replays, the tests, the in-process benchmarks) have no window to open.
  bool window = true;
  platform::FrameMeasuring measuring{};  // pacing and frame counting of whole-program runs
  std::optional<StartCamera> camera{};   // a benchmark's camera instead of the start camera
  bool statistics = false;             // the statistics panel (F3) from the first frame
  int antCount = kAntCount;            // a measuring run's colony instead of the game's own
  // The player's settings from the platform's store. Off for the replays, the tests and the
  // benchmarks: they play with the defaults, whatever the player chose.
  bool playerSettings = false;
};

// The start-up as an ordered list of steps, each short enough to run between a browser's events.
// A step returns true when it is done, false when it waits for the device (a compile in the
// background): it is run again, later.
using StartStep = std::function<bool()>;
using StartSteps = std::vector<StartStep>;
// All the steps at once, a waiting step again at once: where the device cannot compile in the
// background (the desktop, the headless back-end), no step waits.
void runAllSteps(StartSteps& steps);
// The whole start at once, for the game of a test or a tool.
void initGame(Game& game);
// initGame's work as steps, appended in its order.
void addInitSteps(Game& game, StartSteps& steps, int antCount = kAntCount);

// A start in steps: the same work as startGame's in the same order, a step at a time. The
// entry point hands it to the platform (platform/start_up.h), which may run the steps apart.
class StartUp {
 public:
  explicit StartUp(const StartRequest& request);
  // Runs the next step; says what is left.
  platform::StartUpLeft step();
  // Runs every step left at once (a waiting one again at once), for a start that must be done
  // when it returns: tests, tools, benchmarks.
  void finish();
  std::unique_ptr<Game> take();  // the game, once step() said false

 private:
  StartRequest request_;
  std::unique_ptr<Game> game_;
  StartSteps steps_;
  size_t next_ = 0;
};

// In this order: the application name; the displays, the window and the audio output; the
// game, the player's settings and initGame; the options' camera and panel; the clock; the input callbacks; the mouse
// lock; `running`. The loop is the caller's (runMainLoop, or frames of its own).
std::unique_ptr<Game> startGame(const StartRequest& request);
