// The colony update timed by its own loop, so that the same source runs natively and as wasm in
// node (Google Benchmark is not built for wasm). The colony is set up as in the colony benchmark:
// the game's kitchen on the headless back-end, the same seed, 600 frames to spread the ants; then
// each run times a stretch of frames from that same warm state. Run from a run folder (build/run).
// Prints, per ant count:  ants <n> frames <f> runs <r> ns_per_ant <median> min <fastest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "colony/colony.h"
#include "platform/headless/headless.h"
#include "platform/log.h"
#include "render/pipelines.h"
#include "scene/scene.h"

namespace {

struct WarmColony {
  Colony colony;
  platform::Random random;
  std::vector<Ant> ants;
  std::vector<float> cells;
  platform::Random warmRandom;
  int respawnCounter = 0, deadAntCount = 0;

  WarmColony(const Scene& scene, int antCount) {
    random.seed(20240601);
    setUpColony(colony, random, antCount);
    for (int i = 0; i < 600; ++i) {
      updateColony(colony, scene, random, 1.0f / 60.0f);
      drawColony(colony, 0);
      platform::present();
    }
    ants = colony.ants;
    cells = colony.scentField.cells;
    warmRandom = random;
    respawnCounter = colony.respawnCounter;
    deadAntCount = colony.deadAntCount;
  }

  void rewind() {
    std::copy(ants.begin(), ants.end(), colony.ants.begin());
    std::copy(cells.begin(), cells.end(), colony.scentField.cells.begin());
    random = warmRandom;
    colony.respawnCounter = respawnCounter;
    colony.deadAntCount = deadAntCount;
  }
};

double nanosecondsPerAnt(const Scene& scene, int antCount, int frames, int runs, double& fastest) {
  WarmColony warm(scene, antCount);
  std::vector<double> perAnt;
  for (int run = 0; run < runs; ++run) {
    warm.rewind();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) updateColony(warm.colony, scene, warm.random, 1.0f / 60.0f);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    perAnt.push_back(elapsed.count() / (static_cast<double>(frames) * antCount));
  }
  releaseColony(warm.colony);
  std::sort(perAnt.begin(), perAnt.end());
  fastest = perAnt.front();
  return perAnt[perAnt.size() / 2];
}

}  // namespace

int main() {
  if (!std::filesystem::exists("Data/Meshes/room_floor.obj")) {
    std::fprintf(stderr, "Run from build/run after the kitchen data is built.\n");
    return 1;
  }
  platform::setLogSink([](void*, const char*) {}, nullptr);  // the loading and death lines
  platform::headless::resetRecording();
  platform::Pipeline pipeline;
  platform::setPipeline(&pipeline);
  Scene scene;
  buildKitchen(scene, makeMeshVertexStructure());

  // The same stretch of 300 frames as the colony benchmark at 500 ants; fewer frames of the
  // large colony keep the whole run short.
  struct Size {
    int ants, frames, runs;
  };
  for (const Size size : {Size{500, 300, 15}, Size{100000, 30, 7}}) {
    double fastest = 0;
    const double median = nanosecondsPerAnt(scene, size.ants, size.frames, size.runs, fastest);
    std::printf("ants %d frames %d runs %d ns_per_ant %.2f min %.2f\n", size.ants, size.frames, size.runs, median,
                fastest);
    std::fflush(stdout);
  }
  return 0;
}
