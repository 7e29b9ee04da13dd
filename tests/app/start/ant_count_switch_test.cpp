// A measuring run's ant count: read from TAVRELLE_ANT_COUNT only when it is a count, and the
// colony the game starts with has that many ants, each drawn by the seven instanced draws.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/measuring_switches.h"
#include "app/frame.h"
#include "app/start/start_game.h"
#include "platform/headless/headless.h"

namespace {

constexpr int kFallback = 500;

struct SwitchCase {
  const char* value;  // nullptr: unset
  int count;
};

}  // namespace

TEST(AntCountSwitch, ReadOnlyWhenACount) {
  const SwitchCase cases[] = {
      {nullptr, kFallback}, {"", kFallback},     {"5000", 5000},        {"1", 1},
      {"50000", 50000},     {"0", kFallback},    {"-20", kFallback},    {"many", kFallback},
      {"12ants", kFallback}, {"1000000", 1000000}, {"1000001", kFallback}, {"99999999999999999999", kFallback},
  };
  for (const SwitchCase& c : cases) {
    if (c.value) setenv("TAVRELLE_ANT_COUNT", c.value, 1);
    else unsetenv("TAVRELLE_ANT_COUNT");
    EXPECT_EQ(antCountFromEnvironment(kFallback), c.count) << (c.value ? c.value : "(unset)");
  }
  unsetenv("TAVRELLE_ANT_COUNT");
}

TEST(AntCountSwitch, StartsTheColonyWithThatMany) {
  platform::headless::resetRecording();
  StartRequest request{.window = false};
  request.antCount = 5000;
  std::unique_ptr<Game> game = startGame(request);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->colony.ants.size(), 5000u);
  EXPECT_EQ(game->colony.antInstances->count(), 5000);
  platform::headless::advanceSeconds(1.0 / 60.0);
  updateAndDrawFrame(*game);
  int antDraws = 0;
  for (const platform::headless::DrawRecord& draw : platform::headless::recorder().lastFrame)
    if (draw.instanceCount) {
      ++antDraws;
      EXPECT_EQ(draw.instanceCount, 5000);
    }
  EXPECT_EQ(antDraws, 7);
}
