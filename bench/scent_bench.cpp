// CPU cost of the scent view (F2) beside the same frame without it, on the headless back-end.
// One game runs blocks of frames with the view off, on the map and on the cloud in turn, so that
// the load of a shared machine falls on all three alike; the figures are the medians per mode.
#include <benchmark/benchmark.h>


#include <algorithm>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "app/frame.h"
#include "bench_game.h"
#include "platform/log.h"
#include "app/game.h"
#include "platform/headless/headless.h"

namespace {

// Six pizzas whose blocks of 11^3 cells do not overlap, inside the cells the cloud looks at: with
// the ants' trails more than the cloud's 8,000 cells are above 0.5, so it draws its full count.
std::unique_ptr<Game> startGameWithSixBlocks() {
  return startBenchGame({{-8, -2, -2}, {3, -2, -2}, {-8, -2, 9}, {3, -2, 9}, {-8, 9, -2}, {3, 9, 9}});
}

void BM_ScentViewFrame(benchmark::State& state) {
  std::unique_ptr<Game> game = startGameWithSixBlocks();
  constexpr ScentMode kModes[3] = {ScentMode::Off, ScentMode::Map, ScentMode::Cloud};
  constexpr int kBlocks = 30, kFramesPerBlock = 100;
  auto frame = [&game] {
    platform::headless::advanceSeconds(1.0 / 60.0);
    updateAndDrawFrame(*game);
  };
  for (ScentMode mode : kModes) {  // warm-up: the map and the cloud are made on first use
    game->scentView.mode = mode;
    for (int i = 0; i < 60; ++i) frame();
  }
  std::vector<double> cpu[3];
  uint64_t allocations[3] = {};
  for (auto& times : cpu) times.reserve(kBlocks * kFramesPerBlock);
  for (auto _ : state) {
    for (int block = 0; block < kBlocks; ++block) {
      for (int m = 0; m < 3; ++m) {
        game->scentView.mode = kModes[m];
        const uint64_t before = allocationCount();
        for (int i = 0; i < kFramesPerBlock; ++i) {
          const double start = threadMilliseconds();
          frame();
          cpu[m].push_back(threadMilliseconds() - start);
        }
        allocations[m] += allocationCount() - before;
      }
    }
  }
  // Means: the map and the cloud refresh every few frames, and a median would hide that work.
  auto mean = [](const std::vector<double>& v) { double sum = 0; for (double x : v) sum += x; return sum / v.size(); };
  state.counters["off_mean_cpu_ms"] = mean(cpu[0]);
  state.counters["map_mean_extra_ms"] = mean(cpu[1]) - mean(cpu[0]);
  state.counters["cloud_mean_extra_ms"] = mean(cpu[2]) - mean(cpu[0]);
  const double off = median(cpu[0]), map = median(cpu[1]), cloud = median(cpu[2]);
  state.counters["off_cpu_ms"] = off;
  state.counters["map_cpu_ms"] = map;
  state.counters["cloud_cpu_ms"] = cloud;
  state.counters["map_extra_ms"] = map - off;
  state.counters["cloud_extra_ms"] = cloud - off;
  state.counters["cloud_cells"] = game->scentView.cloud ? game->scentView.cloud->count : 0;
  constexpr double kFrames = kBlocks * kFramesPerBlock;
  state.counters["off_allocs_per_frame"] = static_cast<double>(allocations[0]) / kFrames;
  state.counters["map_allocs_per_frame"] = static_cast<double>(allocations[1]) / kFrames;
  state.counters["cloud_allocs_per_frame"] = static_cast<double>(allocations[2]) / kFrames;
  platform::setLogSink(nullptr, nullptr);
}
BENCHMARK(BM_ScentViewFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The parts alone: painting the map's pixels, and selecting the cloud's cells over the grid.
void BM_PaintScentMap(benchmark::State& state) {
  std::unique_ptr<Game> game = startGameWithSixBlocks();
  game->scentView.mode = ScentMode::Map;
  platform::headless::advanceSeconds(1.0 / 60.0);
  updateAndDrawFrame(*game);
  ScentMap& map = *game->scentView.map;
  for (auto _ : state) {
    paintScentMap(map, game->colony.scentField, game->colony, game->scene);
    benchmark::DoNotOptimize(map.pixels.data());
  }
  platform::setLogSink(nullptr, nullptr);
}
BENCHMARK(BM_PaintScentMap)->Unit(benchmark::kMicrosecond);

void BM_SelectCloudCells(benchmark::State& state) {
  std::unique_ptr<Game> game = startGameWithSixBlocks();
  std::vector<CloudCell> cells;
  cells.reserve(8 * kMaxCloudCells);
  game->scentView.mode = ScentMode::Cloud;
  platform::headless::advanceSeconds(1.0 / 60.0);
  updateAndDrawFrame(*game);
  const CellBox scan = game->scentView.cloud->scan;  // the room and its reach, as the game scans
  int count = 0;
  for (auto _ : state) {
    count = selectCloudCells(game->colony.scentField, scan, cells);
    benchmark::DoNotOptimize(cells.data());
  }
  state.counters["cells"] = count;
  platform::setLogSink(nullptr, nullptr);
}
BENCHMARK(BM_SelectCloudCells)->Unit(benchmark::kMicrosecond);

}  // namespace
