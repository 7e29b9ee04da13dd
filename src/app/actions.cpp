// The action layer: what a press does, the held rows, and the look's turn in the frame.
#include "app/actions.h"

#include "app/game.h"
#include "app/options/options_input.h"
#include "app/pizzas.h"
#include "platform/gamepad.h"
#include "platform/log.h"
#include "platform/screenshot.h"
#include "platform/window.h"
#include "scene/world_object.h"

namespace {

// The log's three lines, and a notice of the same values for the player who has no log at hand.
void logCamera(Game& game) {
  const double x = game.cameraPos.x, y = game.cameraPos.y, z = game.cameraPos.z;
  const double horizontal = game.horizontalAngle, vertical = game.verticalAngle;
  platform::log("Camera pos %f %f %f", x, y, z);
  platform::log("Camera angle horizontal %f", horizontal);
  platform::log("Camera angle vertical %f", vertical);
  showNotice(game, "Camera %.2f %.2f %.2f, angles %.3f %.3f", x, y, z, horizontal, vertical);
}

void toggleEveryObject(Game& game) {
  const float now = static_cast<float>(game.gameTime);
  for (WorldObject* const* slot = game.scene.worldObjects; *slot; ++slot) requestToggle(**slot, now);
}

constexpr uint64_t bit(int row) { return uint64_t{1} << row; }

// A short rumble when the hands did something (a pizza placed or taken, a door that moves), for
// a player on a pad who wants it.
constexpr float kRumbleStrength = 0.5f;
constexpr int kRumbleMilliseconds = 150;
void feel(const Game& game) {
  if (game.settings.values.haptics && game.lastDevice == Device::Gamepad)
    platform::gamepad::rumble(kRumbleStrength, kRumbleMilliseconds);
}

// Whether a door of the kitchen is closed, one bit an object: a toggle that moves one changes it.
uint64_t closedDoors(const Game& game) {
  uint64_t closed = 0;
  int i = 0;
  for (WorldObject* const* slot = game.scene.worldObjects; *slot && i < 64; ++slot, ++i)
    if ((*slot)->closed) closed |= uint64_t{1} << i;
  return closed;
}

}  // namespace

namespace {
void actOnce(Game& game, Action action) {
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
    case Action::ToggleOptions: toggleOptions(game); break;
    case Action::ResetView:
      game.cameraPos = kStartCameraPos;
      game.horizontalAngle = kStartHorizontalAngle;
      game.verticalAngle = kStartVerticalAngle;
      break;
    case Action::PlaceOrTakePizza:
      if (clickPizza(game.scene, game.colony.scentField, game.cameraPos, game.lookDirection,
                     game.render.meshVertexStructure) == PizzaClick::NoneLeft)
        showNotice(game, "%s", kNoPizzaLeft);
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
    case Action::Move:
    case Action::Look:
    case Action::MoveAlongView: break;  // held, analog or pointer actions: see their own inputs
  }
}

}  // namespace

void act(Game& game, Action action) {
  const int pizzas = game.scene.pizzaCount;
  const uint64_t doors = closedDoors(game);
  actOnce(game, action);
  if (game.scene.pizzaCount != pizzas || closedDoors(game) != doors) feel(game);
}

void pressRow(Game& game, int row, uint64_t& held) {
  const Action action = game.bindings.rows[row].action;
  if (isHeld(action)) held |= bit(row);
  else act(game, action);
}

void releaseRow(int row, uint64_t& held) { held &= ~bit(row); }

bool HeldInputs::holds(Action action, const BindingsInForce& bindings) const {
  uint64_t all = rows;
  for (uint64_t pad : padRows) all |= pad;
  return (all & bindings.rowsOf[static_cast<int>(action)]) != 0;
}

void turnCamera(Game& game, double dt) {
  const Settings& settings = game.settings.values;
  const LookRates rates = lookAction(game.analog);
  const double padPitch = settings.invertPad ? -rates.pitch : rates.pitch;
  LookRates& drag = game.analog.touchTurn;
  const float yaw = static_cast<float>(rates.yaw * dt * settings.padSensitivity) + drag.yaw;
  const float pitch = static_cast<float>(padPitch * dt * settings.padSensitivity) + drag.pitch;
  drag = {};
  if (yaw == 0 && pitch == 0) return;
  game.horizontalAngle += yaw;
  game.verticalAngle = look::clampedPitch(game.verticalAngle + pitch);
}
