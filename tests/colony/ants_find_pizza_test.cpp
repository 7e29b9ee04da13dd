// A pizza draws the ants: the whole game headless with fixed seeds, the pizza put down by the
// player's left click on the floor beside the cupboards the ants start over.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/camera.h"
#include "platform/log.h"
#include "scene/world_object.h"
#include "support/game_fixture.h"
#include "support/send_input.h"

namespace {

constexpr int kFrames = 300;                   // five seconds at 60 frames a second
constexpr Vec3 kOverTheFloor{-6.0f, 4.0f, 3.0f};  // west of the start area, three units up

void quiet(void*, const char*) {}

class AntsFindPizzaTest : public GameTest {
 protected:
  void TearDown() override { platform::setLogSink(nullptr, nullptr); }

  // A fresh game whose seed comes from the counter at start-up (seconds x 100).
  void startAt(double counterSeconds) {
    platform::headless::setCounter(static_cast<uint64_t>(counterSeconds * platform::headless::kCounterFrequency));
    platform::setLogSink(&quiet, nullptr);  // the dying ants' lines
    game = startGame({.window = false});
  }

  // The camera over the floor looking as far down as the pitch allows; a left click before the
  // first frame puts the pizza under the crosshair. Returns the pizza's cell.
  ScentCell clickPizzaOntoTheFloor() {
    game->cameraPos = kOverTheFloor;
    game->verticalAngle = -look::kPitchLimit;
    Vec3 side;
    updateCameraVectors(*game, side);
    mousePress(*game, 0);
    EXPECT_EQ(game->scene.pizzaCount, 1);
    const Vec3 at = game->scene.worldObjects[kFirstPizzaSlot]->position;
    EXPECT_NEAR(at.y, -1.0f, 1e-3f);  // on the floor
    return scentCell(at);
  }

  // Living ants in the 11 x 11 x 11 cells a pizza's placement raises around `centre`.
  int antsInBlock(ScentCell centre) const {
    int count = 0;
    for (const Ant& ant : game->colony.ants) {
      const ScentCell c = scentCell(ant.position);
      if (!ant.dead && std::abs(c.x - centre.x) <= 5 && std::abs(c.y - centre.y) <= 5 &&
          std::abs(c.z - centre.z) <= 5)
        ++count;
    }
    return count;
  }

  int antsInBlockAfterRun(ScentCell block) {
    for (int f = 0; f < kFrames; ++f) frame();
    return antsInBlock(block);
  }
};

TEST_F(AntsFindPizzaTest, APizzaOnTheFloorDrawsAntsIntoItsScentBlock) {
  for (double counterSeconds : {1000.0, 2000.25}) {
    startAt(counterSeconds);
    const ScentCell block = clickPizzaOntoTheFloor();
    const int withPizza = antsInBlockAfterRun(block);

    startAt(counterSeconds);  // the same seed, the same start, no pizza
    const int withoutPizza = antsInBlockAfterRun(block);

    EXPECT_GT(withPizza, 2 * withoutPizza)
        << "seed from " << counterSeconds << " s: " << withPizza << " ants in the block with the pizza, "
        << withoutPizza << " without it";
  }
}

}  // namespace
