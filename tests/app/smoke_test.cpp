#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/headless/headless.h"

TEST(Smoke, GameStartsAndDrawsAFrame) {
  Game* game = new Game;
  initGame(*game);
  updateAndDrawFrame(*game);
  EXPECT_EQ(platform::headless::recorder().framesPresented, 1);
}
