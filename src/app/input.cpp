// The input callbacks: each input does what its row of the bindings table says.
#include "app/bindings.h"
#include "app/game.h"
#include "app/pizzas.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/screenshot.h"
#include "platform/window.h"
#include "scene/world_object.h"

namespace {

constexpr double kMouseLookInterval = 0.03333333507180214;  // 1/30 s in single precision
// A turn is (pixels x kMouseTurnPerPixel) x seconds since the previous movement x kMouseTurnRate:
// the first product in single precision, the rest in double.
constexpr float kMouseTurnPerPixel = 0.01f;
constexpr double kMouseTurnRate = 7.0;

void logCamera(const Game& game) {
  platform::log("Camera pos %f %f %f", static_cast<double>(game.cameraPos.x), static_cast<double>(game.cameraPos.y),
                static_cast<double>(game.cameraPos.z));
  platform::log("Camera angle horizontal %f", static_cast<double>(game.horizontalAngle));
  platform::log("Camera angle vertical %f", static_cast<double>(game.verticalAngle));
}

void toggleEveryObject(Game& game) {
  const float now = static_cast<float>(game.gameTime);
  for (WorldObject* const* slot = game.scene.worldObjects; *slot; ++slot) requestToggle(**slot, now);
}

// What a press does, once. Held and pointer actions have inputs of their own.
void act(Game& game, Action action) {
  switch (action) {
    case Action::Quit: game.running = false; break;
    case Action::LogCamera: logCamera(game); break;
    case Action::TakeEveryPizza: removeAllPizzas(game.scene, game.colony.scentField); break;
    case Action::OpenOrCloseEveryDoor: toggleEveryObject(game); break;
    case Action::CycleScentView: cycleScentView(game.scentView); break;
    case Action::PauseAnts: game.paused = !game.paused; break;
    case Action::ToggleHelp: game.overlays.help = !game.overlays.help; break;
    case Action::ToggleStatistics: game.overlays.statistics = !game.overlays.statistics; break;
    case Action::ToggleFullScreen: platform::toggleFullScreen(); break;
    case Action::SaveScreenshot:
      if (!platform::requestScreenshot()) platform::log("Screenshots cannot be saved here.");
      break;
    case Action::PlaceOrTakePizza:
      clickPizza(game.scene, game.colony.scentField, game.cameraPos, game.lookDirection,
                 game.render.meshVertexStructure);
      break;
    case Action::OpenOrCloseDoor:
      if (game.scene.pickedObject) requestToggle(*game.scene.pickedObject, static_cast<float>(game.gameTime));
      break;
    case Action::MoveForward:
    case Action::MoveBack:
    case Action::MoveLeft:
    case Action::MoveRight:
    case Action::MoveUp:
    case Action::MoveDown:
    case Action::Look:
    case Action::MoveAlongView: break;  // held or pointer actions: see their own inputs
  }
}

constexpr uint64_t bit(int row) { return uint64_t{1} << row; }

void press(Game& game, Input input) {
  const int row = bindingRow(input);
  if (row < 0) return;
  const Action action = bindingTable()[row].action;
  if (isHeld(action)) game.keys.rows |= bit(row);
  else act(game, action);
}

bool boundTo(Input input, Action action) {
  const int row = bindingRow(input);
  return row >= 0 && bindingTable()[row].action == action;
}

}  // namespace

bool HeldKeys::holds(Action action) const {
  const std::span<const Binding> table = bindingTable();
  for (size_t row = 0; row < table.size(); ++row)
    if (table[row].action == action && (rows & bit(static_cast<int>(row)))) return true;
  return false;
}

PlatformOffers platformOffers() {
  return {.screenshots = platform::screenshotsAvailable(), .fullScreen = platform::fullScreenAvailable()};
}

void onKeyDown(Game& game, int key) { press(game, {InputKind::Key, key}); }

void onKeyUp(Game& game, int key) {
  const int row = bindingRow({InputKind::Key, key});
  if (row >= 0) game.keys.rows &= ~bit(row);
}

// A key released while another window has the focus never reports its key-up: forget them all.
void onFocusLost(Game& game) { game.keys = HeldKeys{}; }

void onMouseMove(Game& game, int dx, int dy) {
  if (!boundTo({InputKind::MouseMotion}, Action::Look)) return;
  const double now = static_cast<double>(platform::counter()) / static_cast<double>(platform::counterFrequency()) -
                     game.startTime;
  const double elapsed = now - game.lastMouseMoveTime;
  game.lastMouseMoveTime = now;
  if (elapsed > kMouseLookInterval) return;  // the first event after a pause only restarts the interval
  const float turnX = static_cast<float>(dx) * kMouseTurnPerPixel;
  const float turnY = static_cast<float>(dy) * kMouseTurnPerPixel;
  game.horizontalAngle =
      static_cast<float>(static_cast<double>(turnX) * elapsed * kMouseTurnRate + game.horizontalAngle);
  game.verticalAngle = static_cast<float>(game.verticalAngle - static_cast<double>(turnY) * elapsed * kMouseTurnRate);
  if (game.verticalAngle < -kPitchLimit) game.verticalAngle = -kPitchLimit;
  if (game.verticalAngle > kPitchLimit) game.verticalAngle = kPitchLimit;
}

void onMouseWheel(Game& game, int notches) {
  if (!boundTo({InputKind::MouseWheel}, Action::MoveAlongView)) return;
  const float n = static_cast<float>(notches);
  game.cameraPos = {game.cameraPos.x - n * game.lookDirection.x, game.cameraPos.y - n * game.lookDirection.y,
                    game.cameraPos.z - n * game.lookDirection.z};
}

void onMousePress(Game& game, int button) { press(game, {InputKind::MouseButton, button}); }
