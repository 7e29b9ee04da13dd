// What the player's overlays add to the CPU work of a frame on the headless back-end: the full
// game (six pizzas, 500 ants) with every overlay off, beside the same game with the statistics
// panel on (and with the controls help on, and with the options screen open), in alternating
// blocks of frames so that a change in the machine's load falls on all alike. The frame with
// everything off is the frame with the options closed: what they add there is its own line
// against the figures before them. Beside it, what a press costs to look up in the bindings in
// force against the table's own rows.
#include <benchmark/benchmark.h>


#include <algorithm>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "app/frame.h"
#include "bench_game.h"
#include "platform/log.h"
#include "app/input/bindings_in_force.h"
#include "app/game.h"
#include "app/settings/settings.h"
#include "platform/headless/headless.h"

namespace {

void BM_OverlaysCost(benchmark::State& state) {
  std::unique_ptr<Game> game = startBenchGame(kSixFloorPizzas);
  // Past the hint (11 s of game time), and every panel drawn once so that the recorder's vectors
  // have their size.
  for (int i = 0; i < 720; ++i) {
    game->overlays.statistics = i % 4 == 1;
    game->overlays.help = i % 4 == 2;
    game->optionsScreen.open = i % 4 == 3;
    platform::headless::advanceSeconds(1.0 / 60.0);
    updateAndDrawFrame(*game);
  }

  constexpr int kBlocks = 40, kBlockFrames = 100;
  enum Mode { Off, Statistics, Help, Options, kModes };
  std::vector<double> cpu[kModes];
  uint64_t allocations[kModes] = {};
  for (auto& times : cpu) times.reserve(kBlocks * kBlockFrames);
  for (auto _ : state) {
    for (auto& times : cpu) times.clear();
    for (int block = 0; block < kBlocks; ++block) {
      for (int mode = 0; mode < kModes; ++mode) {
        game->overlays.statistics = mode == Statistics;
        game->overlays.help = mode == Help;
        game->optionsScreen.open = mode == Options;
        const uint64_t before = allocationCount();
        for (int i = 0; i < kBlockFrames; ++i) {
          platform::headless::advanceSeconds(1.0 / 60.0);
          const double start = threadMilliseconds();
          updateAndDrawFrame(*game);
          cpu[mode].push_back(threadMilliseconds() - start);
        }
        allocations[mode] += allocationCount() - before;
      }
    }
  }
  const double off = median(cpu[Off]), statistics = median(cpu[Statistics]), help = median(cpu[Help]);
  const double options = median(cpu[Options]);
  state.counters["off_median_cpu_ms"] = off;
  state.counters["statistics_median_cpu_ms"] = statistics;
  state.counters["statistics_extra_ms"] = statistics - off;
  state.counters["help_median_cpu_ms"] = help;
  state.counters["help_extra_ms"] = help - off;
  state.counters["options_median_cpu_ms"] = options;
  state.counters["options_extra_ms"] = options - off;
  constexpr double frames = kBlocks * kBlockFrames;
  state.counters["allocs_per_frame_off"] = static_cast<double>(allocations[Off]) / frames;
  state.counters["allocs_per_frame_statistics"] = static_cast<double>(allocations[Statistics]) / frames;
  state.counters["allocs_per_frame_help"] = static_cast<double>(allocations[Help]) / frames;
  state.counters["allocs_per_frame_options"] = static_cast<double>(allocations[Options]) / frames;
  platform::setLogSink(nullptr, nullptr);
}
BENCHMARK(BM_OverlaysCost)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every keyboard, mouse and pad input of the table looked up, in the bindings in force with the
// default settings and in the table's own rows: the frame's presses and releases now take the
// first way.
void BM_PressLookup(benchmark::State& state) {
  BindingsInForce bindings;
  bindingsInForce(Settings(), bindings);
  std::vector<Input> inputs;
  for (const Binding& binding : bindingTable()) inputs.push_back(binding.input);
  const bool inForce = state.range(0) == 1;
  for (auto _ : state)
    for (const Input& input : inputs) benchmark::DoNotOptimize(inForce ? rowOf(bindings, input) : bindingRow(input));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(inputs.size()));
  state.SetLabel(inForce ? "bindings in force" : "table");
}
BENCHMARK(BM_PressLookup)->Arg(0)->Arg(1);

}  // namespace
