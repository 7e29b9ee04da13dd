// One colony frame for 500 ants on the headless back-end: the update (respawn, death checks,
// probes, steering, trails) and the seven instance uploads of the drawing.
#include <benchmark/benchmark.h>

#include "render/pipelines.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "alloc_counter.h"
#include "colony/colony.h"
#include "platform/headless/headless.h"
#include "platform/log.h"
#include "scene/mesh_object.h"
#include "scene/world_object.h"
#include "support/box_objects.h"

namespace {

using support::boxObject;
using support::boxTrigger;
using support::makeBox;

// The kitchen's shape in boxes: room, a row of cupboards and appliances along z = 0 (the ants
// start above it), a table with four chairs, a second row of cupboards at the far wall.
struct BoxKitchen {
  Scene scene;
  int objects = 0;

  BoxKitchen() {
    const MeshObject* pieces[] = {
        boxObject({makeBox({-8, -1.2f, -1}, {8, -1, 14})}),    boxObject({makeBox({-8.2f, -1, -1}, {-8, 9, 14})}),
        boxObject({makeBox({8, -1, -1}, {8.2f, 9, 14})}),      boxObject({makeBox({-8, -1, -1.2f}, {8, 9, -1})}),
        boxObject({makeBox({-8, -1, 14}, {8, 9, 14.2f})}),     boxObject({makeBox({-8, 9, -1}, {8, 9.2f, 14})}),
    };
    for (int i = 0; i < 6; ++i) scene.roomPieces[i] = const_cast<MeshObject*>(pieces[i]);

    auto add = [&](MeshObject* body, MeshObject* door = nullptr, const Collider* trigger = nullptr) {
      auto* object = new WorldObject(body, door, door ? boxObject({}) : nullptr, {0, 0, 0}, 0, 0, 0, false);
      if (trigger) {
        object->trigger = boxTrigger(*trigger);
      }
      scene.worldObjects[objects++] = object;
    };
    const Collider fridgeTrigger = makeBox({5.2f, -0.8f, -0.8f}, {6.8f, 2.8f, 0.6f});
    add(boxObject({makeBox({5, -1, -1}, {7, 3.5f, 0.8f})}), boxObject({makeBox({5, -1, 0.8f}, {7, 3.5f, 1})}), &fridgeTrigger);
    add(boxObject({makeBox({-1, -1, -1}, {1, 0.9f, 1}), makeBox({-1, 0.9f, -1}, {1, 1, 1})}));  // cupboard
    add(boxObject({makeBox({-0.3f, 1, -0.3f}, {0.3f, 1.4f, 0.3f})}));                       // cake
    for (Vec3 c : {Vec3{5, 0, 5}, Vec3{5, 0, 8}, Vec3{6.5f, 0, 6.5f}, Vec3{3.5f, 0, 6.5f}})  // chairs
      add(boxObject({makeBox({c.x - 0.4f, -1, c.z - 0.4f}, {c.x + 0.4f, 0, c.z + 0.4f}),
                 makeBox({c.x - 0.4f, 0, c.z + 0.3f}, {c.x + 0.4f, 1.5f, c.z + 0.4f})}));
    add(boxObject({makeBox({3.5f, 0.8f, 5.5f}, {6.5f, 1, 7.5f}), makeBox({3.6f, -1, 5.6f}, {3.8f, 0.8f, 5.8f}),
               makeBox({6.2f, -1, 5.6f}, {6.4f, 0.8f, 5.8f}), makeBox({3.6f, -1, 7.2f}, {3.8f, 0.8f, 7.4f}),
               makeBox({6.2f, -1, 7.2f}, {6.4f, 0.8f, 7.4f})}));  // table
    const Collider ovenTrigger = makeBox({1.2f, -0.8f, -0.8f}, {2.8f, 0.6f, 0.8f});
    add(boxObject({makeBox({1, -1, -1}, {3, 0.8f, 0.9f})}), boxObject({makeBox({1, -1, 0.9f}, {3, 0.8f, 1})}), &ovenTrigger);
    const Collider stoveTrigger = makeBox({1.2f, 0.9f, -0.8f}, {2.8f, 1.2f, 0.8f});
    add(boxObject({makeBox({1, 0.8f, -1}, {3, 1, 1})}), nullptr, &stoveTrigger);
    const Collider microwaveTrigger = makeBox({3.4f, 1.5f, -0.6f}, {4.6f, 2.1f, 0.4f});
    add(boxObject({makeBox({3.2f, 1.4f, -0.8f}, {4.8f, 2.3f, 0.4f})}), boxObject({makeBox({3.2f, 1.4f, 0.4f}, {4.8f, 2.3f, 0.5f})}),
        &microwaveTrigger);
    add(boxObject({makeBox({3, -1, -1}, {5, 1, 1})}));  // cupboard under the microwave
    const Collider washTrigger = makeBox({-2.8f, 0.5f, -0.8f}, {-1.2f, 1, 0.8f});
    add(boxObject({makeBox({-3, -1, -1}, {-1, 0.5f, 1}), makeBox({-3, 0.5f, -1}, {-1, 1, -0.8f})}), nullptr, &washTrigger);
    for (float x : {-4.0f, 4.0f, 2.0f, 0.0f, -2.0f, -4.0f}) {
      const float z = x == -4.0f && objects < 14 ? 0.0f : 13.5f;
      add(boxObject({makeBox({x - 1, -1, z - 0.5f}, {x + 1, 0.9f, z + 0.5f}), makeBox({x - 1, 0.9f, z - 0.5f}, {x + 1, 1, z + 0.5f})}));
    }
    add(boxObject({}));  // credits
    add(boxObject({}));  // lamp
  }
};

// The game's own kitchen from the run folder's files, built once per process.
const Scene* realKitchen() {
  static Scene* scene = [] {
    if (!std::filesystem::exists("Data/Meshes/room_floor.obj")) return static_cast<Scene*>(nullptr);
    auto* built = new Scene;
    buildKitchen(*built, makeMeshVertexStructure());
    return built;
  }();
  return scene;
}

struct ColonyFixture {
  BoxKitchen boxes;
  const Scene* scene = &boxes.scene;
  Colony colony;
  platform::Random random;
  platform::Pipeline pipeline;

  ColonyFixture(int antCount, bool real) {
    platform::setLogSink([](void*, const char*) {}, nullptr);  // the death and loading lines
    if (real) scene = realKitchen();
    platform::headless::resetRecording();
    platform::setPipeline(&pipeline);
    random.seed(20240601);
    setUpColony(colony, random, antCount);
    for (int i = 0; i < 600; ++i) frame();  // let the ants spread over the kitchen
    warmAnts = colony.ants;
    warmCells = colony.scentField.cells;
    warmRandom = random;
    warmCounter = colony.respawnCounter;
    warmDead = colony.deadAntCount;
  }

  // The same stretch of frames over and over, whatever the iteration count: every 300 frames
  // the colony goes back to where it was after the warm-up (not timed, no allocation).
  void rewindEvery300(benchmark::State& state) {
    if (++sinceRewind < 300) return;
    state.PauseTiming();
    std::copy(warmAnts.begin(), warmAnts.end(), colony.ants.begin());
    std::copy(warmCells.begin(), warmCells.end(), colony.scentField.cells.begin());
    random = warmRandom;
    colony.respawnCounter = warmCounter;
    colony.deadAntCount = warmDead;
    sinceRewind = 0;
    state.ResumeTiming();
  }

  std::vector<Ant> warmAnts;
  std::vector<float> warmCells;
  platform::Random warmRandom;
  int warmCounter = 0, warmDead = 0, sinceRewind = 0;
  void frame() {
    updateColony(colony, *scene, random, 1.0f / 60.0f);
    drawColony(colony, 0);
    platform::present();
  }
};

void reportAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
}

// range(0): ants; range(1): 1 for the game's kitchen, 0 for the box kitchen.
bool makeFixture(benchmark::State& state, std::unique_ptr<ColonyFixture>& fixture) {
  const bool real = state.range(1) != 0;
  if (real && !realKitchen()) {
    state.SkipWithError("run from build/run after the kitchen data is built");
    return false;
  }
  fixture = std::make_unique<ColonyFixture>(static_cast<int>(state.range(0)), real);
  return true;
}

void BM_ColonyFrame(benchmark::State& state) {
  std::unique_ptr<ColonyFixture> fixture;
  if (!makeFixture(state, fixture)) return;
  const uint64_t before = allocationCount();
  for (auto _ : state) {
    fixture->frame();
    fixture->rewindEvery300(state);
  }
  reportAllocations(state, before);
  state.counters["dead"] = fixture->colony.deadAntCount;
}
BENCHMARK(BM_ColonyFrame)->Args({500, 1})->Args({500, 0})->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The colony update alone: respawn, death checks, probes, steering, trails. range(2): 1 probes
// by scanning every box (the reference the box index replaced), 0 through the index.
void BM_ColonyUpdate(benchmark::State& state) {
  std::unique_ptr<ColonyFixture> fixture;
  if (!makeFixture(state, fixture)) return;
  fixture->colony.scanEveryBox = state.range(2) != 0;
  const uint64_t before = allocationCount();
  for (auto _ : state) {
    updateColony(fixture->colony, *fixture->scene, fixture->random, 1.0f / 60.0f);
    fixture->rewindEvery300(state);
  }
  reportAllocations(state, before);
  state.counters["per_ant"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["dead"] = fixture->colony.deadAntCount;
}
BENCHMARK(BM_ColonyUpdate)
    ->Args({500, 1, 0})
    ->Args({5000, 1, 0})
    ->Args({50000, 1, 0})
    ->Args({100000, 1, 0})
    ->Args({500, 1, 1})
    ->Args({5000, 1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_ColonyDraw(benchmark::State& state) {
  std::unique_ptr<ColonyFixture> fixture;
  if (!makeFixture(state, fixture)) return;
  const uint64_t before = allocationCount();
  for (auto _ : state) {
    drawColony(fixture->colony, 0);
    platform::present();
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_ColonyDraw)->Args({500, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
