/*
 * Runs a fresh game without a window, on a counter set by hand, and returns a hash of the world it
 * ends in. Each pass sets the time, runs a frame, then feeds in the script's events due by that
 * frame's game time.
 */
#include "app/headless/replay_runner.h"

#include "app/frame.h"
#include "app/start/start_game.h"
#include "app/world_hash.h"
#include "platform/headless/headless.h"
#include "platform/window.h"

ReplayResult runReplay(const platform::headless::InputScript& script, const ReplayOptions& options) {
  namespace headless = platform::headless;
  // Input is cleared and the counter set before startGame, since the random seed is taken from the
  // counter.
  headless::clearInput();
  headless::setCounter(options.startCounter);
  StartRequest start;
  start.window = false;
  const std::unique_ptr<Game> game = startGame(start);
  game->colony.scanEveryBox = options.scanEveryBox;

  headless::ScriptPlayer player(script);
  ReplayResult result;
  const uint64_t first = headless::currentCounter();
  while (result.framesRun < options.frames && game->running) {
    ++result.framesRun;
    // Computed from the frame number rather than added up, so rounding does not accumulate: at
    // 1/60 s, frame 60 lies one second after `first`.
    headless::setCounter(first + static_cast<uint64_t>(result.framesRun * options.frameSeconds *
                                                       headless::kCounterFrequency));
    updateAndDrawFrame(*game);
    player.pushDue(game->gameTime);
    platform::processMessages();
    if (options.afterFrame) options.afterFrame(*game);
  }
  result.closed = !game->running;
  result.hash = worldHash(*game);
  return result;  // the game, its kitchen, pizzas and GPU resources go with it
}
