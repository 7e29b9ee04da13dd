// The colony's box index must answer every probe exactly as scanning every box does.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <vector>

#include "colony/box_index.h"
#include "colony/colony_fixture.h"
#include "app/pizzas.h"
#include "support/game_fixture.h"
#include "support/random_input.h"
#include "app/headless/replay_runner.h"
#include "support/read_file.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

Ant antAt(Vec3 p) {
  Ant ant;
  ant.position = p;
  return ant;
}

// The index's answers beside the scan's for one point. A zero probe direction makes antTouches
// test the point itself; at or below the floor plane both say true without looking at boxes.
void expectSameAnswers(const BoxIndex& index, const Scene& scene, Vec3 p) {
  const Ant ant = antAt(p);
  ASSERT_EQ(antTouches(ant, scene, {0, 0, 0}), p.y <= -1.0f || index.touches(p)) << p.x << " " << p.y << " " << p.z;
  ASSERT_EQ(antInTrigger(ant, scene), index.inClosedTrigger(p)) << p.x << " " << p.y << " " << p.z;
}

// Every box the ants can meet: colliders of bodies, closed parts and room pieces, and triggers.
std::vector<Collider> sceneBoxes(const Scene& scene) {
  std::vector<Collider> boxes;
  auto add = [&](const MeshObject* object) {
    if (object)
      for (int i = 0; i < object->colliderCount; ++i) boxes.push_back(object->colliders[i]);
  };
  for (WorldObject* const* slot = scene.worldObjects; *slot; ++slot) {
    add((*slot)->body);
    add((*slot)->closedPart);
    if ((*slot)->trigger && (*slot)->trigger->hasBox) boxes.push_back((*slot)->trigger->box);
  }
  for (MeshObject* const* piece = scene.roomPieces; *piece; ++piece) add(*piece);
  return boxes;
}

// Points on, just inside, just outside and between the bounds of every box, random points over
// the kitchen, and far and NaN points.
void expectSameAnswersEverywhere(const BoxIndex& index, const Scene& scene) {
  int checked = 0;
  for (const Collider& box : sceneBoxes(scene)) {
    float values[3][5];
    for (int a = 0; a < 3; ++a) {
      const float lo = box.min[a], hi = box.max[a];
      const float v[5] = {std::nextafter(lo, -kInf), lo, 0.5f * (lo + hi), hi, std::nextafter(hi, kInf)};
      for (int i = 0; i < 5; ++i) values[a][i] = v[i];
    }
    for (float x : values[0])
      for (float y : values[1])
        for (float z : values[2]) {
          expectSameAnswers(index, scene, {x, y, z});
          ++checked;
        }
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-12.0f, 16.0f);
  for (int i = 0; i < 20000; ++i) expectSameAnswers(index, scene, {coordinate(random), coordinate(random), coordinate(random)});
  for (Vec3 p : {Vec3{kNaN, 0, 0}, Vec3{0, kNaN, 0}, Vec3{0, 0, kNaN}, Vec3{kInf, 0.5f, 0}, Vec3{0, kInf, 0},
                 Vec3{-kInf, 0.5f, 0}, Vec3{1e30f, 0.5f, -1e30f}, Vec3{-1e9f, 3, 1e9f}})
    expectSameAnswers(index, scene, p);
  EXPECT_GT(checked, 1000);  // the kitchen's boxes were there
}

class KitchenIndexTest : public GameTest {};

TEST_F(KitchenIndexTest, AnswersAsTheScanWithPizzasComingAndGoingAndDoorsMoving) {
  BoxIndex index;
  index.refresh(game->scene);
  expectSameAnswersEverywhere(index, game->scene);

  const Vec3 spots[6] = {{0, -1, 2}, {1.5f, -1, 3}, {-1.5f, -1, 3}, {0, -1, 4.5f}, {2.5f, -1, 1.5f}, {-2.5f, -1, 1.5f}};
  for (const Vec3& spot : spots)
    placePizza(game->scene, game->colony.scentField, spot, {0, 1, 0}, game->render.meshVertexStructure);
  ASSERT_EQ(game->scene.pizzaCount, 6);
  for (WorldObject* const* slot = game->scene.worldObjects; *slot; ++slot) (*slot)->closed = false;
  index.refresh(game->scene);
  expectSameAnswersEverywhere(index, game->scene);

  // Two pizzas gone, one new in another place (it may take a freed address), doors shut again.
  removePizza(game->scene, game->colony.scentField, game->scene.worldObjects[kFirstPizzaSlot + 1]);
  removePizza(game->scene, game->colony.scentField, game->scene.worldObjects[kFirstPizzaSlot]);
  placePizza(game->scene, game->colony.scentField, {-4, -1, 6}, {0, 1, 0}, game->render.meshVertexStructure);
  for (WorldObject* const* slot = game->scene.worldObjects; *slot; ++slot) (*slot)->closed = true;
  index.refresh(game->scene);
  expectSameAnswersEverywhere(index, game->scene);
}

// Boxes the kitchen's files never give, but a reader could: flat, inverted, NaN, infinite.
TEST(BoxIndex, OddBoxesAnswerAsTheScan) {
  BoxKitchen kitchen;
  kitchen.addObject(boxObject({makeBox({0, 0, 0}, {0, 0, 0}), makeBox({1, 2, 3}, {1, 2, 5})}));
  kitchen.addObject(boxObject({makeBox({2, 2, 2}, {1, 3, 3}), makeBox({kNaN, 0, 0}, {4, 4, 4})}));
  kitchen.addObject(nullptr, boxObject({makeBox({-kInf, 0, 0}, {-5, 1, 1}), makeBox({6, 6, 6}, {kInf, kInf, kInf})}));
  WorldObject& oven = kitchen.addAppliance(makeBox({-3, -1, -3}, {-2, 0, -2}), true);
  kitchen.addAppliance(makeBox({-3, 0, -3}, {-3, 0, -3}), false);  // a single point
  kitchen.addRoomPiece(boxObject({makeBox({-10, -1.2f, -10}, {10, -1, 10}), makeBox({10, -1, -10}, {10.2f, 9, 10})}));
  BoxIndex index;
  index.refresh(kitchen.scene);
  for (bool closed : {true, false}) {
    oven.closed = closed;
    expectSameAnswersEverywhere(index, kitchen.scene);
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 2, 4}, Vec3{1.5f, 2.5f, 2.5f}, Vec3{3, 3, 3}, Vec3{-1e38f, 0.5f, 0.5f},
                   Vec3{-kInf, 0.5f, 0.5f}, Vec3{kInf, kInf, kInf}, Vec3{7, 1e38f, 8}, Vec3{-3, 0, -3}, Vec3{-2.5f, -0.5f, -2.5f}})
      expectSameAnswers(index, kitchen.scene, p);
  }
}

TEST(BoxIndex, EmptySceneTouchesNothing) {
  Scene scene;
  BoxIndex index;
  index.refresh(scene);
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{kNaN, kNaN, kNaN}, Vec3{0, -5, 0}}) expectSameAnswers(index, scene, p);
}

// Whole games, bit for bit: the same world with the index as with the scan of every box.
TEST(BoxIndex, GamesEndInTheSameWorldAsWithTheScan) {
  platform::headless::InputScript tour;
  std::string error;
  ASSERT_TRUE(platform::headless::parseInputScript(readFile(std::filesystem::path(TAVRELLE_TEST_DIR) / "replays/tour.txt"),
                                                   tour, error))
      << error;
  std::vector<platform::headless::InputScript> scripts = {tour};
  for (uint32_t seed : {11u, 12u, 13u}) scripts.push_back(randomInputScript(seed, 20.0));
  for (const auto& script : scripts) {
    ReplayOptions options;
    options.frames = 1200;
    const ReplayResult indexed = runReplay(script, options);
    options.scanEveryBox = true;
    const ReplayResult scanned = runReplay(script, options);
    EXPECT_EQ(indexed.framesRun, scanned.framesRun);
    EXPECT_EQ(indexed.hash, scanned.hash);
  }
}

}  // namespace
