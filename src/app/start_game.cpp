/*
 * Brings up the platform side first when a window is wanted, then builds the Game, lets the
 * options overwrite parts of its state, and hands it to the caller as sole owner.
 */
#include "app/start_game.h"

#include "app/window_settings.h"
#include "platform/audio.h"

std::unique_ptr<Game> startGame(const StartOptions& options) {
  platform::setApplicationName(kGameName);
  if (options.window) {
    platform::enumerateDisplays();
    platform::WindowSettings settings = gameWindowSettings();
    settings.measuring = options.measuring;
    platform::createWindow(settings);
    platform::audioInit();
    platform::audioStart();
  }

  auto game = std::make_unique<Game>();
  // Loaded before initGame, which thus already finds the player's values in place.
  if (options.playerSettings) {
    loadPlayerSettings(game->settings);
    game->settings.kept = true;
  }
  initGame(*game);
  // After initGame, so the options' camera has the last word.
  if (options.camera) {
    game->cameraPos = options.camera->position;
    game->horizontalAngle = options.camera->horizontalAngle;
    game->verticalAngle = options.camera->verticalAngle;
  }
  if (options.statistics) game->overlays.statistics = true;
  startClock(*game);
  registerInputCallbacks(*game);
  platform::lockMouse();
  game->running = true;
  return game;
}
