#include "app/start/start_game.h"

#include "app/frame.h"
#include "app/start/main_loop.h"
#include "app/start/window_settings.h"
#include "platform/audio.h"

namespace {

// The next step of a list that may grow as it runs; says what is left.
platform::StartUpLeft runNextStep(StartSteps& steps, size_t& next) {
  // Run from a copy: a step may append to the list it is in.
  const StartStep current = steps[next];
  if (!current()) return platform::StartUpLeft::Waiting;
  ++next;
  return next < steps.size() ? platform::StartUpLeft::Steps : platform::StartUpLeft::None;
}

// Every step from `next` at once, a waiting step again at once.
void runStepsToEnd(StartSteps& steps, size_t& next) {
  while (next < steps.size()) runNextStep(steps, next);
}

}  // namespace

void runAllSteps(StartSteps& steps) {
  size_t next = 0;
  runStepsToEnd(steps, next);
}

// The steps that make the game come after the window's: they need the game they make.
StartUp::StartUp(const StartRequest& request) : request_(request) {
  steps_.push_back([this] {
    platform::setApplicationName(kGameName);
    if (request_.window) {
      platform::enumerateDisplays();
      platform::WindowSettings settings = gameWindowSettings();
      settings.measuring = request_.measuring;
      platform::createWindow(settings);
      platform::audioInit();
      platform::audioStart();
    }
    game_ = std::make_unique<Game>();
    if (request_.playerSettings) {
      loadPlayerSettings(game_->settings);
      game_->settings.kept = true;
    }
    addInitSteps(*game_, steps_, request_.antCount);
    steps_.push_back([this] {
      Game& game = *game_;
      if (request_.camera) {
        game.cameraPos = request_.camera->position;
        game.horizontalAngle = request_.camera->horizontalAngle;
        game.verticalAngle = request_.camera->verticalAngle;
      }
      if (request_.statistics) game.overlays.statistics = true;
      startClock(game);
      registerInputCallbacks(game);
      platform::lockMouse();
      game.running = true;
      return true;
    });
    return true;
  });
}

platform::StartUpLeft StartUp::step() { return runNextStep(steps_, next_); }

void StartUp::finish() { runStepsToEnd(steps_, next_); }

std::unique_ptr<Game> StartUp::take() { return std::move(game_); }

std::unique_ptr<Game> startGame(const StartRequest& request) {
  StartUp startUp(request);
  startUp.finish();
  return startUp.take();
}
