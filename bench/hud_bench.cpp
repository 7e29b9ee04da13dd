// The HUD's share of a frame on the CPU: five outlines and the counter, batched and flushed.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game.h"
#include "app/overlays/hud.h"
#include "app/overlays/hud.h"
#include "platform/headless/headless.h"

static void BM_DrawHud(benchmark::State& state) {
  auto game = std::make_unique<Game>();
  createHud(*game);
  for (auto _ : state) {
    drawHud(*game);
    platform::headless::recorder().draws.clear();
  }
}
BENCHMARK(BM_DrawHud);
