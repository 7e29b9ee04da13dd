// Rendered frame time of the scent view on the unpaced back-end (Mesa's software renderer under
// Xvfb): the game's own frame at the start camera, in blocks of frames with the view off, on the
// map and on the cloud in turn, so that the load of a shared machine falls on all three alike.
// Six pizza blocks that do not overlap put more than 8,000 cells above 0.5: the cloud draws its
// full count. Prints the median frame time of each mode and the ratios to off.
// Settings: SCENT_BLOCKS (default 10), SCENT_FRAMES per block (default 30).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/frame.h"
#include "app/measuring_switches.h"
#include "app/pizzas.h"
#include "app/start/start_game.h"
#include "platform/log.h"
#include "platform/window.h"

namespace {
void quietLog(void*, const char*) {}

int setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::max(1, std::atoi(value)) : fallback;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
}  // namespace

int main() {
  platform::setLogSink(&quietLog, nullptr);
  StartRequest options;
  options.measuring = frameMeasuringFromEnvironment();
  static Game* game = startGame(options).release();
  // Two by two by two non-overlapping blocks fit in the cells the cloud looks at; six of them.
  const Vec3 spots[6] = {{-8, -2, -2}, {3, -2, -2}, {-8, -2, 9}, {3, -2, 9}, {-8, 9, -2}, {3, 9, 9}};
  for (const Vec3& spot : spots)
    placePizza(game->scene, game->colony.scentField, spot, {0, 1, 0}, game->render.meshVertexStructure);

  const int blocks = setting("SCENT_BLOCKS", 10), frames = setting("SCENT_FRAMES", 30);
  constexpr ScentMode kModes[3] = {ScentMode::Off, ScentMode::Map, ScentMode::Cloud};
  const char* names[3] = {"off", "map", "cloud"};
  std::vector<double> times[3];
  for (int block = -1; block < blocks; ++block) {  // block -1: warm-up of every mode
    for (int m = 0; m < 3; ++m) {
      game->scentView.mode = kModes[m];
      for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        updateAndDrawFrame(*game);
        platform::processMessages();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (block >= 0 && i >= 2) times[m].push_back(ms);  // the first frames after a switch refresh at once
      }
    }
  }
  const double off = median(times[0]);
  for (int m = 0; m < 3; ++m)
    std::printf("%s: median %.2f ms over %zu frames (%+.1f %%)\n", names[m], median(times[m]), times[m].size(),
                (median(times[m]) / off - 1.0) * 100.0);
  std::printf("cloud cells: %d\n", game->scentView.cloud ? game->scentView.cloud->count : 0);
  return 0;
}
