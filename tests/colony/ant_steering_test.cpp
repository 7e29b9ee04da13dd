#include <gtest/gtest.h>

#include <cmath>

#include "colony/colony_fixture.h"

namespace {

Vec3 forwardOf(const Ant& ant) { return {ant.forward[0], ant.forward[1], ant.forward[2]}; }

Vec3 towards(Vec3 from, Vec3 to) {
  const Vec3 d = to - from;
  return d * (1.0f / length(d));
}

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Ant antAt(Vec3 position, Vec3 forward, AntMode mode = AntMode::Walking) {
  Ant ant;
  ant.position = position;
  ant.forward[0] = forward.x, ant.forward[1] = forward.y, ant.forward[2] = forward.z;
  ant.mode = mode;
  return ant;
}

// Model forward (0, 0, -1) and back (0, 1, 0) as the orientation turns them.
Vec3 drawnForward(const Ant& ant) { return transformPoint(ant.orientation, {0, 0, -1}); }
Vec3 drawnBack(const Ant& ant) { return transformPoint(ant.orientation, {0, 1, 0}); }

class SteeringTest : public testing::Test {
 protected:
  Colony colony = bareColony();
  ScentField& field = colony.scentField;
};

TEST_F(SteeringTest, OfEqualValuesTheFirstAcceptableInRingOrderWins) {
  // Ahead is ring entry 1 (0, +1): entries 0, 1 and 2 are acceptable.
  Ant ant = antAt({0.2f, 0, 0.2f}, {0, 0, 1});
  cellAt(field, 49, 50, 51) = 0.3f;  // entry 0
  cellAt(field, 50, 50, 51) = 0.5f;  // entry 1
  cellAt(field, 51, 50, 51) = 0.5f;  // entry 2: equal, later
  steerAnt(ant, field, true);
  expectNear(forwardOf(ant), towards(ant.position, {0, 0, 1}));
  EXPECT_EQ(ant.forward[3], 0.0f);
  expectNear(drawnForward(ant), forwardOf(ant));  // horizontal heading, drawn the same way
  expectNear(drawnBack(ant), {0, 1, 0});
  EXPECT_EQ(ant.lastCell, (ScentCell{50, 50, 50}));
}

TEST_F(SteeringTest, AheadAtTheRingStartAcceptsTheLastEntryToo) {
  // Ahead is entry 0 (-1, +1): acceptable are 7, 0 and 1; entry 7 is examined last.
  const float diagonal = std::sqrt(0.5f);
  const struct {
    float entry7, entry0, entry1;
    Vec3 target;
  } cases[] = {
      {0.6f, 0.4f, 0.4f, {-1, 0, 0}},  // the highest, although last
      {0.4f, 0.4f, 0.4f, {-1, 0, 1}},  // all equal: the first examined
      {0.1f, 0.2f, 0.4f, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    field.cells.assign(ScentField::kCellCount, 0.0f);
    cellAt(field, 49, 50, 50) = c.entry7;
    cellAt(field, 49, 50, 51) = c.entry0;
    cellAt(field, 50, 50, 51) = c.entry1;
    cellAt(field, 51, 50, 51) = 0.9f;  // entry 2: not next to the cell ahead
    cellAt(field, 49, 50, 49) = 0.95f;  // entry 6: neither
    Ant ant = antAt({0, 0, 0}, {-diagonal, 0, diagonal});
    steerAnt(ant, field, true);
    expectNear(forwardOf(ant), towards({0, 0, 0}, c.target));
  }
}

TEST_F(SteeringTest, NothingAcceptableKeepsTheHeading) {
  // Ring values at zero or below, cells outside the grid, or a cell ahead outside the ring.
  Ant ant = antAt({0, 0, 0}, {0, 0, 1});
  ant.orientation = Mat4::rotationY(0.3f);
  const Mat4 before = ant.orientation;
  cellAt(field, 50, 50, 51) = -4.0f;
  cellAt(field, 49, 50, 51) = 0.0f;
  steerAnt(ant, field, true);
  expectNear(forwardOf(ant), {0, 0, 1}, 0);
  EXPECT_EQ(ant.orientation, before);

  Ant edge = antAt({49.2f, 0, 0}, {1, 0, 0});  // cell 99: ahead is cell 100, outside
  steerAnt(edge, field, true);
  expectNear(forwardOf(edge), {1, 0, 0}, 0);

  Ant rising = antAt({0, 0, 0}, {0, 1, 0});  // walking, heading into the layer above
  for (int dx = -1; dx <= 1; ++dx)
    for (int dz = -1; dz <= 1; ++dz) cellAt(field, 50 + dx, 50, 50 + dz) = 0.5f;
  steerAnt(rising, field, true);
  expectNear(forwardOf(rising), {0, 1, 0}, 0);
}

TEST_F(SteeringTest, ClimbingAntsSteerInTheUprightPlaneWithTheirBackToMinusZ) {
  Ant ant = antAt({0, 0, 0.2f}, {0, 1, 0}, AntMode::Climbing);
  cellAt(field, 51, 51, 50) = 0.5f;  // entry 2 in the x-y ring
  cellAt(field, 50, 50, 51) = 0.9f;  // in the walking ring only
  steerAnt(ant, field, true);
  const Vec3 f = towards(ant.position, {1, 1, 0});
  expectNear(forwardOf(ant), f);
  expectNear({ant.up[0], ant.up[1], ant.up[2]}, {0, 0, -1}, 0);
  expectNear(drawnForward(ant), towards({0, 0, 0}, {f.x, f.y, 0}));
  expectNear(drawnBack(ant), {0, 0, -1});
}

TEST_F(SteeringTest, TrailIsLeftOncePerNewCell) {
  Ant ant = antAt({0, 0, 0.2f}, {0, 0, 1});
  ant.lastCell = {50, 50, 50};
  steerAnt(ant, field, false);  // same cell: no trail, no decision
  EXPECT_EQ(scentAt(field, {50, 50, 50}), 0.0f);

  ant.position.z = 0.6f;  // into cell 51
  cellAt(field, 50, 50, 52) = 0.5f;
  steerAnt(ant, field, false);
  EXPECT_FLOAT_EQ(scentAt(field, {50, 50, 51}), 0.2f);
  EXPECT_EQ(ant.lastCell, (ScentCell{50, 50, 51}));
  expectNear(forwardOf(ant), towards(ant.position, {0, 0, 2}));
  steerAnt(ant, field, false);
  EXPECT_FLOAT_EQ(scentAt(field, {50, 50, 51}), 0.2f);

  ant.position.z = 1.6f;  // a forced decision leaves no trail
  steerAnt(ant, field, true);
  EXPECT_EQ(scentAt(field, {50, 50, 52}), 0.5f);
  EXPECT_EQ(ant.lastCell, (ScentCell{50, 50, 52}));
}

TEST(AntTouchesTest, ProbesBodiesDoorsAndRoomButNeverTheOpenDoor) {
  BoxKitchen kitchen;
  WorldObject& fridge = kitchen.addObject(boxObject({makeBox({0, 0, 0}, {1, 1, 1})}),
                                          boxObject({makeBox({2, 0, 0}, {3, 1, 1})}),
                                          boxObject({makeBox({4, 0, 0}, {5, 1, 1})}));
  fridge.closed = false;  // an open door is still probed through its closed part
  fridge.active = false;
  kitchen.addObject(boxObject({makeBox({0, 5, 0}, {1, 6, 1}), makeBox({6, 0, 0}, {7, 1, 1})}));
  kitchen.addRoomPiece(boxObject({makeBox({-9, 0, -9}, {-8, 9, 9})}));

  const struct {
    Vec3 position, direction;
    bool touches;
  } cases[] = {
      {{0.5f, 0.5f, -1.0f}, {0, 0, 1}, true},    // body, a face counts
      {{0.5f, 0.5f, -1.01f}, {0, 0, 1}, false},
      {{2.5f, 1.5f, 0.5f}, {0, -1, 0}, true},    // closed part
      {{4.5f, 1.5f, 0.5f}, {0, -1, 0}, false},   // open part: never
      {{6.5f, 1.5f, 0.5f}, {0, -1, 0}, true},    // second collider of a body
      {{-8.5f, 3, 1}, {0, 0, -1}, true},         // room piece
      {{20, -0.5f, 0}, {0, -1, 0}, true},        // floor: y <= -0.5 going down
      {{20, -0.49f, 0}, {0, -1, 0}, false},
      {{20, -1.0f, 0}, {0, 0, 1}, true},         // floor: y <= -1 otherwise
      {{20, -0.99f, 0}, {0, 0, -1}, false},
  };
  for (const auto& c : cases) {
    const Ant ant = antAt(c.position, {0, 0, -1});
    EXPECT_EQ(antTouches(ant, kitchen.scene, c.direction), c.touches)
        << c.position.x << " " << c.position.y << " " << c.position.z;
  }
}

class ModeTest : public testing::Test {
 protected:
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) updateAnt(ant(), colony, kitchen.scene, 1.0f / 60.0f);
  }
  Ant& ant() { return colony.ants[0]; }

  BoxKitchen kitchen;
  Colony colony = bareColony();
};

TEST_F(ModeTest, OnTheFloorAWallAheadTurnsTheAntBack) {
  kitchen.addObject(boxObject({makeBox({-10, -1, 5}, {10, 10, 6})}));
  ant() = antAt({0, -0.6f, 4.2f}, {0, 0, 1});
  // The decision after the turn back: among the three cells at dz = -1.
  cellAt(colony.scentField, 51, 49, 53) = 0.7f;
  cellAt(colony.scentField, 51, 49, 54) = 0.9f;  // beside, not ahead

  frame();
  EXPECT_EQ(ant().mode, AntMode::Climbing);
  expectNear(forwardOf(ant()), {0, 1, 0}, 0);
  expectNear({ant().up[0], ant().up[1], ant().up[2]}, {0, 0, -1}, 0);
  EXPECT_EQ(ant().orientation, Mat4::rotationX(kHalfPi));
  EXPECT_FLOAT_EQ(ant().position.y, -0.57f);
  EXPECT_EQ(ant().position.z, 4.2f);

  frame();  // the floor is within reach below
  EXPECT_EQ(ant().mode, AntMode::Walking);
  const Vec3 start{0, -0.57f, 4.2f};
  const Vec3 f = towards(start, {1, -1, 3});
  expectNear(forwardOf(ant()), f);
  expectNear(ant().position, start + f * 0.03f);
  expectNear({ant().up[0], ant().up[1], ant().up[2]}, {0, 1, 0}, 0);
}

TEST_F(ModeTest, WithoutScentTheTurnBackFacesMinusZ) {
  kitchen.addObject(boxObject({makeBox({-10, -1, 5}, {10, 10, 6})}));
  ant() = antAt({0, -0.6f, 4.2f}, {0, 0, 1});
  frame(2);
  EXPECT_EQ(ant().mode, AntMode::Walking);
  expectNear(forwardOf(ant()), {0, 0, -1}, 0);
  EXPECT_EQ(ant().orientation, Mat4::rotationY(kHalfPi));
  EXPECT_FLOAT_EQ(ant().position.z, 4.17f);
}

TEST_F(ModeTest, AtFloorHeightEveryWalkingAntCountsAsBlockedAhead) {
  ant() = antAt({3, -1.0f, 3}, {0, 0, -1});
  frame();
  EXPECT_EQ(ant().mode, AntMode::Climbing);
  frame();
  EXPECT_EQ(ant().mode, AntMode::Walking);
  expectNear(forwardOf(ant()), {0, 0, -1}, 0);
}

TEST_F(ModeTest, UnsupportedAntsDescendUntilSomethingIsWithinReach) {
  kitchen.addObject(boxObject({makeBox({-5, -1, -5}, {5, 0, 5})}));  // a table top at 0
  ant() = antAt({0, 1.5f, 0.3f}, {0, 0, -1});
  frame();
  EXPECT_EQ(ant().mode, AntMode::Descending);
  EXPECT_EQ(ant().orientation, Mat4::rotationX(kHalfPi));
  int frames = 1;
  while (ant().mode == AntMode::Descending && frames < 200) {
    frame();
    ++frames;
  }
  EXPECT_EQ(ant().mode, AntMode::Walking);
  EXPECT_LE(ant().position.y, 1.0f);  // the table is one unit below
  EXPECT_GT(ant().position.y, 0.96f);
  EXPECT_EQ(ant().orientation, Mat4::identity());
  const float y = ant().position.y;
  frame(10);
  EXPECT_EQ(ant().mode, AntMode::Walking);  // supported: it walks on in +z
  EXPECT_EQ(ant().position.y, y);
  expectNear(forwardOf(ant()), {0, 0, 1}, 0);
}

TEST_F(ModeTest, ARespawnedDescendingAntMovesOnInMinusZ) {
  ant() = antAt({0, 1.5f, 0}, {0, 0, -1}, AntMode::Descending);
  for (int x = 45; x <= 55; ++x)
    for (int y = 45; y <= 55; ++y) cellAt(colony.scentField, x, y, 50) = 0.5f;
  frame(10);
  EXPECT_EQ(ant().mode, AntMode::Descending);
  expectNear(ant().position, {0, 1.5f, -0.3f}, 1e-5f);
}

TEST_F(ModeTest, AnObstacleHigherUpIsClimbedInAlternatingFramesAndWalkedOver) {
  kitchen.addObject(boxObject({makeBox({-5, -1, 2}, {5, 2.5f, 4})}));
  // No support within reach while in front of the face; the last climb ends just before it.
  ant() = antAt({0, 2.04f, 1.9f}, {0, 0, 1});
  AntMode previous = AntMode::Walking;
  int climbingFrames = 0;
  for (int i = 0; i < 60; ++i) {
    frame();
    if (ant().mode == AntMode::Climbing) {
      ++climbingFrames;
      EXPECT_EQ(previous, AntMode::Walking);  // never two climbing frames in a row
      EXPECT_EQ(ant().orientation, Mat4::rotationX(kHalfPi));
    } else {
      // Turned toward the face when nothing is behind, away from it when standing on the box.
      EXPECT_EQ(ant().mode, AntMode::Walking);
      EXPECT_EQ(std::fabs(ant().forward[2]), 1.0f);
    }
    previous = ant().mode;
  }
  EXPECT_GT(climbingFrames, 10);
  EXPECT_GT(ant().position.y, 2.5f);  // over the top, walking on it
  EXPECT_LT(ant().position.y, 2.6f);
  const Vec3 top = ant().position;
  frame(10);
  EXPECT_EQ(ant().mode, AntMode::Walking);
  expectNear(ant().position, top + Vec3{0, 0, 0.3f}, 1e-4f);
}

TEST_F(ModeTest, LegsSwingBetweenAboutMinusAndPlusNinetenths) {
  ant() = antAt({0, -0.6f, 0}, {0, 0, 1});  // walking on the floor, nothing around
  frame(6);
  EXPECT_NEAR(ant().legAngle, -0.9f, 1e-5f);
  EXPECT_TRUE(ant().legSwingUp);
  frame();
  EXPECT_NEAR(ant().legAngle, -0.75f, 1e-5f);
  float low = 0, high = 0;
  for (int i = 0; i < 100; ++i) {
    frame();
    low = std::min(low, ant().legAngle);
    high = std::max(high, ant().legAngle);
  }
  EXPECT_NEAR(low, -0.9f, 1e-4f);
  EXPECT_NEAR(high, 0.9f, 1e-4f);
}

TEST_F(ModeTest, TheStepDoesNotDependOnTheFrameTime) {
  ant() = antAt({0, -0.6f, 0}, {0, 0, 1});
  updateAnt(ant(), colony, kitchen.scene, 0.0f);
  updateAnt(ant(), colony, kitchen.scene, 1.0f);
  EXPECT_FLOAT_EQ(ant().position.z, 0.06f);
}

}  // namespace
