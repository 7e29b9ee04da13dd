#pragma once
// A whole game on the headless back-end, started as the entry point starts it, with the
// counter under the test's control.
#include <gtest/gtest.h>

#include <memory>

#include "app/frame.h"
#include "app/start/start_game.h"
#include "platform/headless/headless.h"

class GameTest : public testing::Test {
 protected:
  static constexpr double kStartSeconds = 1000.0;  // the machine's counter time at start-up

  void SetUp() override {
    platform::headless::clearInput();
    platform::headless::resetRecording();
    platform::headless::setCounter(static_cast<uint64_t>(kStartSeconds * platform::headless::kCounterFrequency));
    StartRequest options;
    options.window = false;
    game = startGame(options);
  }

  // One frame after `seconds` of wall time, then the pending messages, as the loop does.
  void frame(double seconds = 1.0 / 60.0) {
    platform::headless::advanceSeconds(seconds);
    updateAndDrawFrame(*game);
  }

  std::unique_ptr<Game> game;
};
