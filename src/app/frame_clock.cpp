#include "app/frame.h"
#include "app/game.h"
#include "platform/clock.h"

namespace {
double secondsNow() {
  return static_cast<double>(platform::counter()) / static_cast<double>(platform::counterFrequency());
}
}  // namespace

void startClock(Game& game) { game.startTime = secondsNow(); }

double secondsSinceStart(const Game& game) { return secondsNow() - game.startTime; }

// Neither clamped nor smoothed: a stall becomes one large step.
double advanceFrameClock(Game& game) {
  const double now = secondsSinceStart(game);
  const double dt = now - game.gameTime;
  game.gameTime = now;
  return dt;
}
