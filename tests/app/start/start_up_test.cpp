// The start-up a step at a time (as the browser runs it, its events between the steps) makes
// the game that startGame makes at once: the same world, frame after frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/frame.h"
#include "app/start/start_game.h"
#include "app/world_hash.h"
#include "platform/headless/headless.h"

namespace {

constexpr uint64_t kStartTicks = 1000 * platform::headless::kCounterFrequency;

struct Started {
  std::unique_ptr<Game> game;
  int steps = 0;
};

Started start(bool inSteps) {
  platform::headless::clearInput();
  platform::headless::resetRecording();
  platform::headless::setCounter(kStartTicks);
  Started started;
  if (!inSteps) {
    started.game = startGame({.window = false});
    return started;
  }
  StartUp startUp({.window = false});
  for (bool more = true; more; ++started.steps) more = startUp.step() != platform::StartUpLeft::None;
  started.game = startUp.take();
  return started;
}

// The world's hash after each of `frames` frames, with W held from the first.
std::vector<uint64_t> play(Game& game, int frames) {
  platform::headless::pushKeyDown('W');
  std::vector<uint64_t> hashes;
  for (int i = 0; i < frames; ++i) {
    platform::headless::advanceSeconds(1.0 / 60.0);
    updateAndDrawFrame(game);
    hashes.push_back(worldHash(game));
  }
  return hashes;
}

}  // namespace

TEST(StartUp, InStepsMakesTheGameOfOneStart) {
  Started whole = start(false);
  const std::vector<uint64_t> wholeHashes = play(*whole.game, 30);
  Started stepped = start(true);
  ASSERT_TRUE(stepped.game);
  EXPECT_GT(stepped.steps, 20) << "the start-up is not cut into pieces";
  EXPECT_TRUE(stepped.game->running);
  EXPECT_EQ(play(*stepped.game, 30), wholeHashes);
}
