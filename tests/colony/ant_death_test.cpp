/*
 * Exercises how time spent inside a closed appliance's trigger kills an ant, and what updateAnt
 * leaves untouched afterwards. Each test puts ants at chosen points, advances them with explicit
 * frame times, then reads the ant, the colony's death count and the captured log. The timer is
 * compared after the frame's time is added, so the frame lengths decide in which frame an ant
 * dies.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "colony/colony_fixture.h"
#include "support/log_capture.h"

namespace {

std::string deathLine(int count, Vec3 p) {
  // The text has to match the logged line character for character; %f prints six decimals, so a
  // single step shows up.
  char line[128];
  std::snprintf(line, sizeof line, "%i Ant dead at pos %f %f %f", count, static_cast<double>(p.x),
                static_cast<double>(p.y), static_cast<double>(p.z));
  return line;
}

class DeathTest : public testing::Test {
 protected:

  // An ant walking on the floor (no mode changes) at p.
  void place(Vec3 p) {
    // Position and forward are all that is set, so deathTimer, dead and the mode carry over; the
    // test with several visits depends on that.
    ant().position = p;
    ant().forward[0] = 0, ant().forward[1] = 0, ant().forward[2] = -1;
  }
  void frame(float dt) { updateAnt(ant(), colony, kitchen.scene, dt); }
  Ant& ant() { return colony.ants[0]; }

  // Built before the log is taken: loading the appliances logs too.
  BoxKitchen kitchen;
  WorldObject* fridge = &kitchen.addAppliance(makeBox({10, -1, 10}, {14, 3, 14}), true);
  WorldObject* stove = &kitchen.addAppliance(makeBox({-14, -1, 10}, {-10, 3, 14}), false);
  WorldObject* wash = &kitchen.addAppliance(makeBox({-14, -1, -14}, {-10, 3, -10}), false);
  Colony colony = bareColony();
  LogCapture log;
};

TEST_F(DeathTest, MoreThanHalfASecondInAClosedApplianceKills) {
  place({12, -0.6f, 12});
  frame(0.25f);
  EXPECT_FLOAT_EQ(ant().deathTimer, 0.25f);
  frame(0.25f);
  EXPECT_FLOAT_EQ(ant().deathTimer, 0.5f);
  EXPECT_FALSE(ant().dead);  // exactly 0.5 is not more than 0.5
  const Vec3 before = ant().position;
  const float legs = ant().legAngle;
  frame(0.25f);
  EXPECT_TRUE(ant().dead);
  EXPECT_EQ(ant().position, before);  // no step in the frame of death
  EXPECT_EQ(ant().legAngle, legs);
  EXPECT_EQ(colony.deadAntCount, 1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], deathLine(1, before));
  // Two living frames moved the ant 0.03 each along -z: 12 - 2 * 0.03 = 11.94, and the last
  // printed digit is single-precision rounding.
  EXPECT_EQ(log.lines()[0], "1 Ant dead at pos 12.000000 -0.600000 11.940001");

  // On its back: the back turned down, the front turned round, off-diagonal terms of about 8.7e-8.
  const Mat4& pose = ant().orientation;
  EXPECT_EQ(pose.at(0, 0), 1.0f);
  EXPECT_EQ(pose.at(1, 1), -1.0f);
  EXPECT_EQ(pose.at(2, 2), -1.0f);
  EXPECT_NEAR(pose.at(1, 2), 8.742278e-8f, 1e-13f);
  EXPECT_NEAR(pose.at(2, 1), -8.742278e-8f, 1e-13f);
}

TEST_F(DeathTest, TimeAddsUpAcrossVisitsAndAppliances) {
  place({-12, -0.6f, 12});  // stove: 0.3 s
  frame(0.1f), frame(0.1f), frame(0.1f);
  place({0, -0.6f, 0});  // outside: the timer stays
  // Twice the limit in one frame, yet outside the triggers it adds nothing and resets nothing.
  frame(1.0f);
  EXPECT_FLOAT_EQ(ant().deathTimer, 0.3f);
  place({-12, -0.6f, -12});  // wash
  frame(0.1f);
  EXPECT_FALSE(ant().dead);
  // 0.3 + 0.1 + 0.15 = 0.55, over the limit because both appliances feed one timer.
  frame(0.15f);
  EXPECT_TRUE(ant().dead);
  EXPECT_EQ(colony.deadAntCount, 1);
}

TEST_F(DeathTest, AnOpenDoorMakesTheTriggerHarmless) {
  fridge->closed = false;
  place({12, -0.6f, 12});
  frame(1.0f);
  EXPECT_EQ(ant().deathTimer, 0.0f);
  EXPECT_FALSE(ant().dead);
  fridge->closed = true;  // closing it with the ant inside starts the counting
  frame(0.4f);
  EXPECT_FLOAT_EQ(ant().deathTimer, 0.4f);
  fridge->active = false;  // not consulted
  frame(0.4f);
  EXPECT_TRUE(ant().dead);
}

TEST_F(DeathTest, TriggerBoundsCountAsInside) {
  // The first two points are opposite corners of the fridge's box, the last two lie 0.001 beyond a
  // maximum face.
  const struct {
    Vec3 p;
    bool inside;
  } cases[] = {{{14, 3, 14}, true}, {{10, -1, 10}, true}, {{14.001f, 0, 12}, false}, {{12, 3.001f, 12}, false}};
  for (const auto& c : cases) {
    Ant probe;
    probe.position = c.p;
    EXPECT_EQ(antInTrigger(probe, kitchen.scene), c.inside) << c.p.x << " " << c.p.y << " " << c.p.z;
  }
  kitchen.addObject(boxObject({}));  // no trigger at all
  Ant outside;
  EXPECT_FALSE(antInTrigger(outside, kitchen.scene));
}

TEST_F(DeathTest, ADeadAntIsLeftAlone) {
  place({12, -0.6f, 12});
  frame(0.6f);
  ASSERT_TRUE(ant().dead);
  // A copy, since ant() returns a reference and the checks would compare the ant with itself.
  const Ant dead = ant();
  const std::vector<float> cells = colony.scentField.cells;
  for (int i = 0; i < 20; ++i) frame(0.25f);
  EXPECT_EQ(ant().position, dead.position);
  EXPECT_EQ(ant().legAngle, dead.legAngle);
  EXPECT_EQ(ant().deathTimer, dead.deathTimer);
  EXPECT_EQ(ant().lastCell, dead.lastCell);
  EXPECT_EQ(colony.scentField.cells, cells);  // no trail
  EXPECT_EQ(colony.deadAntCount, 1);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(DeathTest, EveryDeathLogsTheRunningCount) {
  colony.ants.resize(3);
  for (int i = 0; i < 3; ++i) {
    // x runs 12, 12.5, 13, all within the fridge's 10 to 14.
    colony.ants[i].position = {12.0f + 0.5f * i, -0.6f, 12};
    colony.ants[i].forward[2] = 1;
  }
  for (int i = 0; i < 3; ++i) updateAnt(colony.ants[i], colony, kitchen.scene, 0.6f);
  ASSERT_EQ(log.lines().size(), 3u);
  // The position can still be read here because an ant takes no step in the frame it dies.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(log.lines()[i], deathLine(i + 1, colony.ants[i].position));
  EXPECT_EQ(colony.deadAntCount, 3);
}

}  // namespace
