#include "app/start/start_game.h"

#include "app/frame.h"
#include "app/start/main_loop.h"
#include "app/start/window_settings.h"
#include "platform/audio.h"

void runAllSteps(StartSteps& steps) {
  for (StartStep& step : steps)
    while (!step()) {
    }
}

// The steps that make the game come after the window's: they need the game they make.
StartUp::StartUp(const StartOptions& options) : options_(options) {
  steps_.push_back([this] {
    platform::setApplicationName(kGameName);
    if (options_.window) {
      platform::enumerateDisplays();
      platform::WindowSettings settings = gameWindowSettings();
      settings.measuring = options_.measuring;
      platform::createWindow(settings);
      platform::audioInit();
      platform::audioStart();
    }
    game_ = std::make_unique<Game>();
    if (options_.playerSettings) {
      loadPlayerSettings(game_->settings);
      game_->settings.kept = true;
    }
    addInitSteps(*game_, steps_);
    steps_.push_back([this] {
      Game& game = *game_;
      if (options_.camera) {
        game.cameraPos = options_.camera->position;
        game.horizontalAngle = options_.camera->horizontalAngle;
        game.verticalAngle = options_.camera->verticalAngle;
      }
      if (options_.statistics) game.overlays.statistics = true;
      startClock(game);
      registerInputCallbacks(game);
      platform::lockMouse();
      game.running = true;
      return true;
    });
    return true;
  });
}

platform::StartUpLeft StartUp::step() {
  // Run from a copy: the first step appends to the list it is in.
  const StartStep current = steps_[next_];
  if (!current()) return platform::StartUpLeft::Waiting;
  ++next_;
  return next_ < steps_.size() ? platform::StartUpLeft::Steps : platform::StartUpLeft::None;
}

std::unique_ptr<Game> StartUp::take() { return std::move(game_); }

std::unique_ptr<Game> startGame(const StartOptions& options) {
  StartUp startUp(options);
  while (startUp.step() != platform::StartUpLeft::None) {
  }
  return startUp.take();
}
