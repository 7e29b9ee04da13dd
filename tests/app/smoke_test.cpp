#include <gtest/gtest.h>

#include <memory>

#include "app/game.h"
#include "platform/headless/headless.h"

TEST(Smoke, GameStartsAndDrawsAFrame) {
  const int before = platform::headless::recorder().framesPresented;  // earlier tests of this process
  auto game = std::make_unique<Game>();
  initGame(*game);
  updateAndDrawFrame(*game);
  EXPECT_EQ(platform::headless::recorder().framesPresented, before + 1);
}
