// CPU work of one whole frame on the headless back-end: kitchen, 500 ants, six pizzas, HUD.
#include <benchmark/benchmark.h>


#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "bench_game.h"
#include "platform/log.h"
#include "app/game.h"
#include "platform/headless/headless.h"

namespace {

void BM_Frame(benchmark::State& state) {
  std::unique_ptr<Game> game = startBenchGame(kSixFloorPizzas);
  constexpr int kFrames = 10000;
  std::vector<double> milliseconds, cpuMilliseconds;
  milliseconds.reserve(kFrames);
  cpuMilliseconds.reserve(kFrames);
  for (int i = 0; i < 120; ++i) {  // warm-up: the recorder's vectors reach their size
    platform::headless::advanceSeconds(1.0 / 60.0);
    updateAndDrawFrame(*game);
  }
  uint64_t allocations = 0;
  for (auto _ : state) {
    milliseconds.clear();
    cpuMilliseconds.clear();
    const uint64_t before = allocationCount();
    for (int i = 0; i < kFrames; ++i) {
      platform::headless::advanceSeconds(1.0 / 60.0);
      const double cpuStart = threadMilliseconds();
      const auto start = std::chrono::steady_clock::now();
      updateAndDrawFrame(*game);
      milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      cpuMilliseconds.push_back(threadMilliseconds() - cpuStart);
    }
    allocations = allocationCount() - before;
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  std::sort(cpuMilliseconds.begin(), cpuMilliseconds.end());
  state.counters["median_cpu_ms"] = cpuMilliseconds[cpuMilliseconds.size() / 2];
  state.counters["p99_cpu_ms"] = cpuMilliseconds[cpuMilliseconds.size() * 99 / 100];
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kFrames;
  platform::setLogSink(nullptr, nullptr);
}
BENCHMARK(BM_Frame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
