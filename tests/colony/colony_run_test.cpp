// Whole colony runs: update and drawing together over many frames.
#include <gtest/gtest.h>

#include "colony/colony_fixture.h"
#include "platform/headless/headless.h"

namespace {

struct Hash {
  uint64_t value = 1469598103934665603ull;
  // Xors in one byte, then multiplies modulo 2^64, so the order of the bytes and of the add calls
  // counts as well as their values.
  void add(const void* data, size_t size) {
    for (const auto* p = static_cast<const uint8_t*>(data); size--; ++p) value = (value ^ *p) * 1099511628211ull;
  }
};

// A kitchen corner: a cupboard under the start area with a deadly appliance beside it.
struct ColonyRun {
  uint64_t draws = 0, ants = 0;
  int deaths = 0;
};

ColonyRun runColony(uint32_t seed, int frames) {
  platform::headless::resetRecording();
  platform::Pipeline pipeline;
  platform::setPipeline(&pipeline);
  BoxKitchen kitchen;
  kitchen.addObject(boxObject({makeBox({-1, -1, -1}, {1, 0.4f, 1})}));
  // The trigger box shares the face x = -1 with the start area, where ants begin at y 1.5 with x
  // and z from -1 to 1.
  kitchen.addAppliance(makeBox({-3, -1, -1}, {-1, 1, 1}), false);
  Colony colony;
  platform::Random random;
  random.seed(seed);
  setUpColony(colony, random, 200);

  Hash draws, ants;
  platform::headless::recorder().onDraw = [&](const platform::headless::DrawRecord& record) {
    // The callback refers to a local hash, so it must not run once this function has returned. At
    // 144 bytes per instance, 200 instances add 28800 bytes.
    draws.add(record.vertexBuffers[1]->data(), static_cast<size_t>(record.instanceCount) * 144);
  };
  for (int f = 0; f < frames; ++f) {
    updateColony(colony, kitchen.scene, random, 1.0f / 60.0f);
    drawColony(colony, 0);
    platform::present();
  }
  // Fields are hashed one by one because padding inside an Ant could differ between equal runs.
  for (const Ant& a : colony.ants) {
    ants.add(&a.position, sizeof a.position);
    ants.add(a.forward, sizeof a.forward);
    ants.add(&a.orientation, sizeof a.orientation);
    ants.add(&a.lastCell, sizeof a.lastCell);
    ants.add(&a.legAngle, sizeof a.legAngle);
    ants.add(&a.mode, sizeof a.mode);
    ants.add(&a.dead, sizeof a.dead);
  }
  ants.add(colony.scentField.cells.data(), colony.scentField.cells.size() * sizeof(float));
  platform::headless::resetRecording();
  platform::setPipeline(nullptr);
  delete colony.antBody, delete colony.antLeg, delete colony.antInstances;
  return {draws.value, ants.value, colony.deadAntCount};
}

TEST(ColonyRunTest, TheSameSeedGivesTheSameColonyFrameForFrame) {
  const ColonyRun first = runColony(2024, 240);
  const ColonyRun second = runColony(2024, 240);
  EXPECT_EQ(first.draws, second.draws);
  EXPECT_EQ(first.ants, second.ants);
  EXPECT_EQ(first.deaths, second.deaths);
  EXPECT_GT(first.deaths, 0);  // the appliance beside the start area kills some
  // Another seed must change the hash, or the equalities above could come from a hash that ignores
  // the ants.
  const ColonyRun other = runColony(2025, 240);
  EXPECT_NE(other.ants, first.ants);
}

}  // namespace
