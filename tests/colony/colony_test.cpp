/*
 * Checks a colony's set-up, its mesh and buffer sizes, and the respawn on every tenth update. The
 * method is to run a second generator in step with the colony's: it repeats the expected draws,
 * and the results must match the ants exactly. A final draw from both generators then shows that
 * nothing more or less was consumed. The order of draws is therefore part of what is tested, and
 * one added draw shifts all that follow.
 */
#include <gtest/gtest.h>

#include "colony/colony_fixture.h"

namespace {

// The draws of the set-up after the scent field's million.
platform::Random afterField(uint32_t seed) {
  platform::Random random;
  random.seed(seed);
  // The field takes one draw per cell, so this discards 1,000,000 draws and leaves the generator
  // at the first ant's.
  for (int i = 0; i < ScentField::kCellCount; ++i) random.get();
  return random;
}

class ColonyTest : public testing::Test {
 protected:
  void setUp(Colony& colony, uint32_t seed, int antCount = kAntCount) {
    platform::Random random;
    random.seed(seed);
    setUpColony(colony, random, antCount);
    // Keeps the generator's state after set-up, so later updates continue the same sequence; each
    // call overwrites it.
    game = random;
  }
  // A test that sets up only one colony relies on the other's pointers being null, where delete
  // does nothing.
  ~ColonyTest() override {
    for (Colony* c : {&colony, &other}) {
      delete c->antBody;
      delete c->antLeg;
      delete c->antInstances;
    }
  }

  Colony colony, other;
  platform::Random game;
  Scene emptyKitchen;
};

TEST_F(ColonyTest, SetUpDrawsTheFieldThenZThenXForEveryAnt) {
  setUp(colony, 42);
  setUp(other, 42);
  EXPECT_EQ(colony.scentField.cells, other.scentField.cells);

  platform::Random reference = afterField(42);
  ASSERT_EQ(colony.ants.size(), 500u);
  for (size_t i = 0; i < colony.ants.size(); ++i) {
    const Ant& ant = colony.ants[i];
    // The first draw gives z and the second x. A draw with remainder 150 modulo 201 becomes 50,
    // then 0.5; remainders 0 and 200 give the ends, -1 and 1.
    const uint32_t r1 = reference.get(), r2 = reference.get();
    EXPECT_EQ(ant.position.x, static_cast<float>(static_cast<int>(r2 % 201) - 100) / 100.0f) << i;
    EXPECT_EQ(ant.position.y, 1.5f);
    EXPECT_EQ(ant.position.z, static_cast<float>(static_cast<int>(r1 % 201) - 100) / 100.0f) << i;
    EXPECT_EQ(ant.position, other.ants[i].position);
    EXPECT_GE(ant.position.x, -1.0f);
    EXPECT_LE(ant.position.x, 1.0f);
    EXPECT_EQ(ant.mode, AntMode::Walking);
    EXPECT_FALSE(ant.dead);
    EXPECT_EQ(ant.deathTimer, 0.0f);
    EXPECT_EQ(ant.orientation, Mat4::identity());
    EXPECT_EQ(ant.forward[2], -1.0f);
    EXPECT_EQ(ant.up[1], 1.0f);
  }
  // Equal next draws mean set-up took exactly 1,000,000 for the field and 2 x 500 for the ants.
  EXPECT_EQ(game.get(), reference.get());  // nothing else drawn

  Colony third;
  platform::Random random;
  random.seed(43);
  setUpColony(third, random);
  EXPECT_NE(third.scentField.cells, colony.scentField.cells);
  delete third.antBody, delete third.antLeg, delete third.antInstances;
}

TEST_F(ColonyTest, MeshesAndInstanceBufferAreSizedForTheColony) {
  setUp(colony, 1, 37);
  ASSERT_NE(colony.antBody, nullptr);
  EXPECT_GT(colony.antBody->meshData.triangleCount, 0);
  EXPECT_LE(colony.antBody->meshData.triangleCount, 48);
  EXPECT_LE(colony.antLeg->meshData.triangleCount, 12);
  EXPECT_EQ(colony.antBody->indexBuffer->count(), 3 * colony.antBody->meshData.triangleCount);
  EXPECT_EQ(colony.antBody->vertexBuffer->count(), colony.antBody->meshData.vertexCount);
  EXPECT_EQ(colony.antBody->vertexBuffer->stride(), 32);
  EXPECT_EQ(colony.antInstances->count(), 37);
  EXPECT_EQ(colony.antInstances->stride(), 144);
  EXPECT_EQ(colony.ants.size(), 37u);
  // Positions scaled by 10, v flipped, normals copied.
  const float* file = colony.antLeg->meshData.vertices.data();
  // Each vertex is eight floats: position in 0 to 2, texture coordinates in 3 and 4, normal in 5
  // to 7.
  const float* gpu = reinterpret_cast<const float*>(colony.antLeg->vertexBuffer->data());
  EXPECT_FLOAT_EQ(gpu[0], 10 * file[0]);
  EXPECT_FLOAT_EQ(gpu[2], 10 * file[2]);
  EXPECT_FLOAT_EQ(gpu[4], 1 - file[4]);
  EXPECT_EQ(gpu[5], file[5]);
}

TEST_F(ColonyTest, EveryTenthUpdateRespawnsOneAntXFirst) {
  constexpr int kCount = 50;
  setUp(colony, 9, kCount);
  colony.scentField.cells.assign(ScentField::kCellCount, 0.0f);  // no steering
  for (Ant& ant : colony.ants) {
    ant.dead = true;  // only the respawned ant moves
    ant.deathTimer = 0.7f;
    ant.mode = AntMode::Descending;
    ant.orientation = Mat4::rotationX(kPi);
    ant.forward[0] = 1, ant.forward[2] = 0;
    ant.legAngle = 0.3f;
  }
  colony.deadAntCount = 4;
  // Copied before the updates and not advanced for the first nine, so the prediction below holds
  // only if those draw nothing.
  platform::Random reference = game;

  for (int update = 1; update <= 9; ++update) updateColony(colony, emptyKitchen, game, 0.1f);
  for (const Ant& ant : colony.ants) EXPECT_TRUE(ant.dead);

  // The tenth update draws the ant's index, then x, then z; separate declarators keep that order.
  const uint32_t r = reference.get();
  const int a = reference.range(-100, 100), b = reference.range(-100, 100);
  Ant& picked = colony.ants[r % kCount];
  const Vec3 start{static_cast<float>(a) / 100.0f, 1.5f, static_cast<float>(b) / 100.0f};
  picked.lastCell = scentCell(start);  // kept by the respawn: no trail in the first update
  updateColony(colony, emptyKitchen, game, 0.1f);

  for (const Ant& ant : colony.ants) EXPECT_EQ(ant.dead, &ant != &picked);
  EXPECT_EQ(picked.mode, AntMode::Descending);  // kept: it moves on in -z at its height
  // The respawned ant already moves in the same update: a start at z 0.5 ends at 0.47.
  EXPECT_EQ(picked.position, (Vec3{start.x, 1.5f, start.z + 0.03f * -1.0f}));
  EXPECT_EQ(picked.forward[2], -1.0f);
  EXPECT_EQ(picked.up[1], 1.0f);
  EXPECT_EQ(picked.orientation, Mat4::identity());
  EXPECT_FLOAT_EQ(picked.deathTimer, 0.0f);
  EXPECT_FLOAT_EQ(picked.legAngle, 0.15f);  // kept, then one swing
  EXPECT_EQ(scentAt(colony.scentField, picked.lastCell), 0.0f);
  // A respawn leaves the count alone, so it is not the number of ants dead at the moment.
  EXPECT_EQ(colony.deadAntCount, 4);

  for (int update = 11; update <= 19; ++update) updateColony(colony, emptyKitchen, game, 0.1f);
  reference.get(), reference.get(), reference.get();  // the 20th update's three draws
  updateColony(colony, emptyKitchen, game, 0.1f);
  EXPECT_EQ(game.get(), reference.get());
  // The counter runs on past ten instead of starting again at each respawn.
  EXPECT_EQ(colony.respawnCounter, 20);
}

}  // namespace
