// CPU work of one whole frame on the headless back-end: kitchen, 500 ants, six pizzas, HUD; then
// the same with a gamepad held and played, and with two fingers, their input dispatched in the
// timed frame.
#include <benchmark/benchmark.h>


#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "app/actions.h"
#include "app/camera.h"
#include "app/frame.h"
#include "bench_game.h"
#include "platform/gamepad.h"
#include "platform/log.h"
#include "app/game.h"
#include "platform/headless/headless.h"
#include "platform/touch.h"
#include "platform/window.h"

namespace {

// Input for frame `i`, pushed and dispatched before it, as the loop's message step does.
using Feed = void (*)(int i);

void runFrames(benchmark::State& state, Feed feed) {
  std::unique_ptr<Game> game = startBenchGame(kSixFloorPizzas);
  constexpr int kFrames = 10000;
  std::vector<double> milliseconds, cpuMilliseconds;
  milliseconds.reserve(kFrames);
  cpuMilliseconds.reserve(kFrames);
  for (int i = 0; i < 120; ++i) {  // warm-up: the recorder's vectors and the input queue reach their size
    platform::headless::advanceSeconds(1.0 / 60.0);
    if (feed) feed(i);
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
      if (feed) feed(i);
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

void BM_Frame(benchmark::State& state) { runFrames(state, nullptr); }
BENCHMARK(BM_Frame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Both sticks swing to and fro every frame (the camera stays about where it was), both
// shoulders held (up and down cancel), a trigger held: every analog share of the frame is live.
void playPad(int i) {
  namespace pad = platform::gamepad;
  namespace headless = platform::headless;
  if (i == 0) {
    headless::pushGamepadButton(0, pad::LeftShoulder, true);
    headless::pushGamepadButton(0, pad::RightShoulder, true);
    headless::pushGamepadAxis(0, pad::LeftTrigger, 1);
  }
  const float swing = i % 2 ? 0.8f : -0.8f;
  headless::pushGamepadAxis(0, pad::LeftX, swing);
  headless::pushGamepadAxis(0, pad::LeftY, -swing);
  headless::pushGamepadAxis(0, pad::RightX, swing);
  headless::pushGamepadAxis(0, pad::RightY, swing);
  platform::processMessages();
}
void BM_FrameWithGamepad(benchmark::State& state) { runFrames(state, playPad); }
BENCHMARK(BM_FrameWithGamepad)->Iterations(1)->Unit(benchmark::kMillisecond);

// Two fingers: the left thumb circles on the stick, the other drags to and fro (the view turns
// back and forth), each moving every frame.
void playFingers(int i) {
  using platform::TouchPhase;
  namespace headless = platform::headless;
  if (i == 0) {
    headless::pushTouch({.phase = TouchPhase::Down, .id = 1, .x = 150, .y = 600});
    headless::pushTouch({.phase = TouchPhase::Down, .id = 2, .x = 600, .y = 400});
  }
  const float angle = static_cast<float>(i) * 0.2f;
  headless::pushTouch({.phase = TouchPhase::Move, .id = 1, .x = 150 + 40 * std::cos(angle), .y = 600 + 40 * std::sin(angle)});
  headless::pushTouch({.phase = TouchPhase::Move, .id = 2, .x = i % 2 ? 640.0f : 600.0f, .y = 400});
  platform::processMessages();
}
void BM_FrameWithTouches(benchmark::State& state) { runFrames(state, playFingers); }
BENCHMARK(BM_FrameWithTouches)->Iterations(1)->Unit(benchmark::kMillisecond);

// The action layer's own share of a frame, too small to see beside a whole frame's noise: the
// record taken (empty), the gestures read, the look applied, the move summed over keys, pads and
// the touch stick (a zero time step, so the camera stays). Argument 0: no device; 1: a pad and two fingers playing.
void BM_ActionLayer(benchmark::State& state) {
  std::unique_ptr<Game> game = startBenchGame({});
  if (state.range(0)) {
    playPad(0);
    playFingers(0);
    playFingers(1);
  }
  actOnInput(*game);
  Vec3 side;
  updateCameraVectors(*game, side);
  for (auto _ : state) {
    actOnInput(*game);
    actOnTouches(*game);
    turnCamera(*game, 0.0);
    moveCamera(*game, 0.0f, side);
    benchmark::DoNotOptimize(game->cameraPos);
  }
  platform::setLogSink(nullptr, nullptr);
}
BENCHMARK(BM_ActionLayer)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
