// A long run with seeded random play. CI runs a few thousand frames; the hour-long soak is
// `TAVRELLE_SOAK_FRAMES=216000 build/tests/tavrelle_tests --gtest_filter=Soak.*` from build/run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/frame.h"
#include "app/game.h"
#include "app/start/start_game.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "platform/log.h"
#include "platform/window.h"
#include "app/pizzas.h"
#include "support/random_input.h"
#include "support/send_input.h"

namespace {

long residentKilobytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4;
}

int soakFrames() {
  const char* env = std::getenv("TAVRELLE_SOAK_FRAMES");
  return env ? std::atoi(env) : 3000;
}

void quiet(void*, const char*) {}

// AddressSanitizer keeps freed blocks in quarantine (up to 256 MB) before reusing them, so in
// that build the resident set grows with every allocation by design; LeakSanitizer checks for
// leaks there instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentSetIsFlat = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kResidentSetIsFlat = false;
#else
constexpr bool kResidentSetIsFlat = true;
#endif
#else
constexpr bool kResidentSetIsFlat = true;
#endif

}  // namespace

TEST(Soak, RandomPlayKeepsResourcesAndMemoryFlat) {
  namespace headless = platform::headless;
  platform::setLogSink(&quiet, nullptr);
  headless::clearInput();
  headless::setCounter(5'000'000'000'000ull);
  const std::unique_ptr<Game> game = startGame({.window = false});
  const headless::Recorder& r = headless::recorder();
  const int buffersAtStart = r.liveVertexBuffers + r.liveIndexBuffers, texturesAtStart = r.liveTextures;

  const int frames = soakFrames();
  const double frameSeconds = 1.0 / 60.0;
  const headless::InputScript script = randomInputScript(20261215, frames * frameSeconds);
  headless::ScriptPlayer player(script);
  const uint64_t start = headless::currentCounter();
  long residentAfterWarmUp = 0;
  for (int frame = 1; frame <= frames && game->running; ++frame) {
    headless::setCounter(start + static_cast<uint64_t>(frame * frameSeconds * headless::kCounterFrequency));
    updateAndDrawFrame(*game);
    player.pushDue(game->gameTime);
    platform::processMessages();
    ASSERT_LE(game->scene.pizzaCount, kMaxPizzas);
    if (frame == std::min(frames, 1800)) residentAfterWarmUp = residentKilobytes();
  }
  ASSERT_TRUE(game->running) << "random play never quits";

  keyDown(*game, platform::key::R);  // every pizza goes, with its GPU resources
  EXPECT_EQ(game->scene.pizzaCount, 0);
  EXPECT_EQ(r.liveVertexBuffers + r.liveIndexBuffers, buffersAtStart);
  EXPECT_EQ(r.liveTextures, texturesAtStart);
  if (kResidentSetIsFlat) {
    EXPECT_LT(residentKilobytes() - residentAfterWarmUp, 8 * 1024) << "resident memory grows";
  }
  platform::setLogSink(nullptr, nullptr);
}
