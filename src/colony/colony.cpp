/*
 * Sets up, advances and releases the colony. Set-up fills the scent field, makes the meshes and
 * buffers and scatters the ants; each update then puts at most one ant back at the start height
 * before the ants are updated. Both draw from the caller's generator, so the number and order of
 * draws decide the later positions of a seeded run.
 */
#include "colony/colony.h"

#include "render/pipelines.h"

namespace {

constexpr int kRespawnInterval = 10;  // colony updates between two respawns
constexpr float kStartHeight = 1.5f;

// A lattice coordinate in [-1, 1] with two decimals from a draw in [-100, 100].
float latticeCoordinate(int draw) { return static_cast<float>(draw) / 100.0f; }

// Picks among all ants, so a living one may be moved too. deadAntCount is not lowered: it counts
// deaths, not bodies.
void respawnOne(Colony& colony, platform::Random& random) {
  const uint32_t r = random.get();
  Ant& ant = colony.ants[r % static_cast<uint32_t>(colony.ants.size())];
  ant.orientation = Mat4::identity();
  ant.forward[0] = 0, ant.forward[1] = 0, ant.forward[2] = -1, ant.forward[3] = 0;
  ant.up[0] = 0, ant.up[1] = 1, ant.up[2] = 0, ant.up[3] = 0;
  const int a = random.range(-100, 100);  // x first here, unlike the set-up
  const int b = random.range(-100, 100);
  ant.position = {latticeCoordinate(a), kStartHeight, latticeCoordinate(b)};
  ant.deathTimer = 0;
  ant.dead = false;
  // mode, lastCell and the legs carry over from the ant's previous life.
}

}  // namespace

void setUpColony(Colony& colony, platform::Random& random, int antCount) {
  // With an unchanged count the ants keep their mode, legs and orientation.
  if (static_cast<int>(colony.ants.size()) != antCount) colony.ants.assign(antCount, Ant{});
  colony.scentField.fill(random);
  colony.meshVertexStructure = makeMeshVertexStructure();
  colony.antInstanceStructure = makeAntInstanceStructure();
  colony.antBody = new AntMesh("Data/Meshes/ant_body.obj", 10.0f, colony.meshVertexStructure);
  colony.antLeg = new AntMesh("Data/Meshes/ant_leg.obj", 10.0f, colony.meshVertexStructure);
  colony.antInstances = new platform::VertexBuffer(antCount, colony.antInstanceStructure, true);
  colony.antFrames.assign(antCount, Mat4::identity());
  colony.legSwings.assign(4 * static_cast<size_t>(antCount), 0.0f);
  for (Ant& ant : colony.ants) {
    // A draw % 201 lies in 0 to 200: 150 becomes 50 and then 0.5.
    const uint32_t r1 = random.get();
    const uint32_t r2 = random.get();
    // The first draw gives z, the second x.
    ant.position = {latticeCoordinate(static_cast<int>(r2 % 201u) - 100), kStartHeight,
                    latticeCoordinate(static_cast<int>(r1 % 201u) - 100)};
    ant.deathTimer = 0;
    ant.dead = false;
  }
}

void updateColony(Colony& colony, const Scene& scene, platform::Random& random, float dt) {
  colony.respawnCounter += 1;
  // Due when the counter reaches a multiple of 10; without ants the pick would be a modulo by
  // zero.
  if (colony.respawnCounter % kRespawnInterval == 0 && !colony.ants.empty()) respawnOne(colony, random);
  updateAnts(colony, scene, dt);
}

void releaseColony(Colony& colony) {
  delete colony.antBody;
  delete colony.antLeg;
  delete colony.antInstances;
  // Nulled so that a second release deletes nothing.
  colony.antBody = colony.antLeg = nullptr;
  colony.antInstances = nullptr;
}
