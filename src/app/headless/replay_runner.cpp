#include "app/headless/replay_runner.h"

#include <memory>

#include "app/game.h"
#include "app/world_hash.h"
#include "platform/headless/headless.h"
#include "platform/window.h"

ReplayResult runReplay(const platform::headless::InputScript& script, const ReplayOptions& options) {
  namespace headless = platform::headless;
  headless::clearInput();
  headless::setCounter(options.startCounter);
  auto game = std::make_unique<Game>();
  initGame(*game);
  game->colony.scanEveryBox = options.scanEveryBox;
  startClock(*game);
  registerInputCallbacks(*game);
  game->running = true;

  headless::ScriptPlayer player(script);
  ReplayResult result;
  const uint64_t start = headless::currentCounter();
  while (result.framesRun < options.frames && game->running) {
    ++result.framesRun;
    headless::setCounter(start + static_cast<uint64_t>(result.framesRun * options.frameSeconds *
                                                       headless::kCounterFrequency));
    updateAndDrawFrame(*game);
    player.pushDue(game->gameTime);
    platform::processMessages();
    if (options.afterFrame) options.afterFrame(*game);
  }
  result.closed = !game->running;
  result.hash = worldHash(*game);
  // Pizzas own GPU resources; the kitchen lives on, as in the game.
  return result;
}
