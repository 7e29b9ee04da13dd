/*
 * Starts a windowless game from a fixed clock and supplies the timing and median helpers for
 * measuring it.
 */
#include "bench_game.h"

#include <time.h>

#include <algorithm>

#include "app/pizzas.h"
#include "app/start/start_game.h"
#include "platform/headless/headless.h"
#include "platform/log.h"

namespace {
void quietLog(void*, const char*) {}
}  // namespace

std::unique_ptr<Game> startBenchGame(const std::vector<Vec3>& spots) {
  // The sink stays silenced after the return; callers restore it themselves.
  platform::setLogSink(&quietLog, nullptr);
  // Set before startGame, so start-up already sees the fixed time.
  platform::headless::setCounter(1'000'000'000'000ull);
  StartRequest options;
  options.window = false;
  std::unique_ptr<Game> game = startGame(options);
  for (const Vec3& spot : spots)
    placePizza(game->scene, game->colony.scentField, spot, {0, 1, 0}, game->render.meshVertexStructure);
  return game;
}

double threadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double median(std::vector<double>& values) {
  std::sort(values.begin(), values.end());
  // Needs at least one value; an even count gives the upper middle, so {1, 2, 3, 4} yields 3.
  return values[values.size() / 2];
}
