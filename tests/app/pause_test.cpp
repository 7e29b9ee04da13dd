// P: the colony stands still while the rest of the game goes on.
#include <gtest/gtest.h>

#include <vector>

#include "app/frame.h"
#include "app/world_hash.h"
#include "platform/keys.h"
#include "app/pizzas.h"
#include "scene/world_object.h"
#include "support/game_fixture.h"
#include "app/headless/replay_runner.h"
#include "support/send_input.h"

namespace {

using platform::headless::InputScript;

// The world hash with the camera held at one place: the colony, the scent, pizzas and doors.
uint64_t hashWithoutCamera(Game& game) {
  const Vec3 pos = game.cameraPos;
  const float h = game.horizontalAngle, v = game.verticalAngle;
  game.cameraPos = {};
  game.horizontalAngle = game.verticalAngle = 0;
  const uint64_t hash = worldHash(game);
  game.cameraPos = pos;
  game.horizontalAngle = h, game.verticalAngle = v;
  return hash;
}

InputScript script(const std::string& text) {
  InputScript parsed;
  std::string error;
  EXPECT_TRUE(platform::headless::parseInputScript(text, parsed, error)) << error;
  return parsed;
}

class PauseTest : public GameTest {};

}  // namespace

TEST_F(PauseTest, NoAntMovesDiesOrRespawnsAndTheScentStaysWhilePaused) {
  for (int i = 0; i < 30; ++i) frame();
  // One ant inside the stove's trigger, which always counts: it would die within half a second.
  const WorldObject* stove = nullptr;
  for (WorldObject* const* slot = game->scene.worldObjects; *slot; ++slot)
    if ((*slot)->trigger && (*slot)->trigger->hasBox && (*slot)->closed && !(*slot)->closedPart) stove = *slot;
  ASSERT_NE(stove, nullptr);
  const Collider& box = stove->trigger->box;
  Ant& doomed = game->colony.ants[7];
  doomed.position = {(box.min[0] + box.max[0]) / 2, (box.min[1] + box.max[1]) / 2, (box.min[2] + box.max[2]) / 2};
  doomed.deathTimer = 0.25f;
  doomed.dead = false;

  keyDown(*game, platform::key::P);
  ASSERT_TRUE(game->paused);
  const std::vector<float> scent = game->colony.scentField.cells;
  const uint64_t before = hashWithoutCamera(*game);
  const int respawns = game->colony.respawnCounter, deaths = game->colony.deadAntCount;
  const Vec3 camera = game->cameraPos;

  keyDown(*game, platform::key::W);  // the camera still flies
  for (int i = 0; i < 300; ++i) frame(i % 50 == 0 ? 2.0 : 1.0 / 60.0);  // long frames too
  keyUp(*game, platform::key::W);

  EXPECT_EQ(hashWithoutCamera(*game), before);
  EXPECT_EQ(game->colony.scentField.cells, scent);
  EXPECT_EQ(game->colony.respawnCounter, respawns);
  EXPECT_EQ(game->colony.deadAntCount, deaths);
  EXPECT_FALSE(doomed.dead);
  EXPECT_EQ(doomed.deathTimer, 0.25f);
  EXPECT_GT(length(game->cameraPos - camera), 10.0f);

  keyDown(*game, platform::key::P);
  EXPECT_FALSE(game->paused);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_TRUE(doomed.dead) << "the colony goes on after P again";
}

// Picking, doors and pizzas work as always; a pizza raises its scent block at once.
TEST_F(PauseTest, PizzasAndDoorsStillWorkWhilePaused) {
  frame();
  keyDown(*game, platform::key::P);
  frame();
  ASSERT_NE(game->scene.pickedObject, nullptr) << "the start camera looks at a cupboard";
  const std::vector<float> scent = game->colony.scentField.cells;
  mousePress(*game, 0);
  EXPECT_EQ(game->scene.pizzaCount, 1);
  EXPECT_NE(game->colony.scentField.cells, scent);
  frame();
  EXPECT_TRUE(game->scene.pickedObject && game->scene.pickedObject->isPizza);

  WorldObject& fridge = *game->scene.worldObjects[0];
  const bool closed = fridge.closed;
  keyDown(*game, platform::key::T);
  EXPECT_NE(fridge.closed, closed);
  const std::vector<float> withPizza = game->colony.scentField.cells;
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(game->colony.scentField.cells, withPizza);
}

// The frame clock goes on through a pause: the first frame after it has the usual dt.
TEST_F(PauseTest, TheFrameClockIsNotAffected) {
  frame();
  keyDown(*game, platform::key::P);
  for (int i = 0; i < 10; ++i) frame(0.02);
  keyDown(*game, platform::key::P);
  platform::headless::advanceSeconds(0.02);
  const double before = game->gameTime;
  EXPECT_NEAR(advanceFrameClock(*game), 0.02, 1e-9);
  EXPECT_NEAR(game->gameTime - before, 0.02, 1e-9);
}

// A run with paused frames in the middle ends with the world of a run without them, and a
// replay with a pause is as repeatable as any. Frames of 1/64 s make every dt the same double.
TEST(PauseReplay, PausedFramesLeaveNoTraceAndReplayAlike) {
  ReplayOptions plain;
  plain.frameSeconds = 1.0 / 64.0;
  plain.frames = 300;
  const ReplayResult without = runReplay(InputScript{}, plain);

  // P after frame 64, P again after frame 64 + 150: 150 paused frames.
  ReplayOptions paused = plain;
  paused.frames = 300 + 150;
  const InputScript withPause = script("1.004 keydown P\n1.005 keyup P\n3.348 keydown P\n3.349 keyup P\n");
  int pausedFrames = 0;
  paused.afterFrame = [&pausedFrames](const Game& game) { pausedFrames += game.paused; };
  const ReplayResult first = runReplay(withPause, paused);
  EXPECT_EQ(pausedFrames, 150);
  paused.afterFrame = nullptr;
  const ReplayResult second = runReplay(withPause, paused);

  EXPECT_EQ(first.hash, second.hash);
  EXPECT_EQ(first.hash, without.hash);
}

// The screen is kept on while the game is played, let go while the ants are paused, and kept on
// again when they go on.
TEST_F(PauseTest, TheScreenStaysOnWhilePlayedAndNotWhilePaused) {
  frame();
  EXPECT_TRUE(platform::headless::screenKeptOn());
  keyDown(*game, platform::key::P);
  frame();
  EXPECT_FALSE(platform::headless::screenKeptOn()) << "paused";
  keyUp(*game, platform::key::P);
  keyDown(*game, platform::key::P);
  frame();
  EXPECT_TRUE(platform::headless::screenKeptOn()) << "going on";
}
