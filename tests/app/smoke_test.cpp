/*
 * Starts a windowless game on the headless platform and checks that a single update-and-draw call
 * presents exactly one more frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/frame.h"
#include "app/start/start_game.h"
#include "platform/headless/headless.h"

TEST(Smoke, GameStartsAndDrawsAFrame) {
  const int before = platform::headless::recorder().framesPresented;  // earlier tests of this process
  const std::unique_ptr<Game> game = startGame({.window = false});
  updateAndDrawFrame(*game);
  EXPECT_EQ(platform::headless::recorder().framesPresented, before + 1);
}
