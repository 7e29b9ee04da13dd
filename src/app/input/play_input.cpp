// The mouse's look and wheel, a lost focus and the rows each source holds, in play.
#include "app/input/play_input.h"

#include "app/game.h"

using platform::InputEvent;
using platform::Source;

uint64_t& heldRows(Game& game, const InputEvent& e) {
  return e.source == Source::PadButton ? game.held.padRows[e.pad] : game.held.rows;
}

// The designed look: the turn of one movement is its pixels times the seconds since the previous
// movement, both taken at the events' own times, so that neither the frame rate nor a burst of
// events read together changes it; the first movement after a pause only restarts the interval.
// The steady look: a fixed angle a pixel. Either times the player's sensitivity (a factor of 1
// changes no bit), the vertical turned over when inverted.
void lookInPlay(Game& game, const InputEvent& e) {
  if (!boundTo(game.bindings, {InputKind::MouseMotion}, Action::Look)) return;
  game.lastDevice = Device::KeyboardMouse;
  const Settings& settings = game.settings.values;
  const double now = e.time - game.startTime;
  const double elapsed = now - game.lastMouseMoveTime;
  game.lastMouseMoveTime = now;
  const int dy = settings.invertMouse ? -e.dy : e.dy;
  if (settings.steadyMouseLook) {
    const double perPixel = static_cast<double>(look::kSteadyRadiansPerPixel) * settings.mouseSensitivity;
    game.horizontalAngle = static_cast<float>(game.horizontalAngle + e.dx * perPixel);
    game.verticalAngle = look::clampedPitch(static_cast<float>(game.verticalAngle - dy * perPixel));
    return;
  }
  if (elapsed > look::kMouseInterval) return;
  const float turnX = static_cast<float>(e.dx) * look::kMousePerPixel;
  const float turnY = static_cast<float>(dy) * look::kMousePerPixel;
  const double rate = look::kMouseRate * settings.mouseSensitivity;
  game.horizontalAngle = static_cast<float>(static_cast<double>(turnX) * elapsed * rate + game.horizontalAngle);
  game.verticalAngle =
      look::clampedPitch(static_cast<float>(game.verticalAngle - static_cast<double>(turnY) * elapsed * rate));
}

void wheelInPlay(Game& game, int notches) {
  if (!boundTo(game.bindings, {InputKind::MouseWheel}, Action::MoveAlongView)) return;
  game.lastDevice = Device::KeyboardMouse;
  const float n = static_cast<float>(notches);
  game.cameraPos = {game.cameraPos.x - n * game.lookDirection.x, game.cameraPos.y - n * game.lookDirection.y,
                    game.cameraPos.z - n * game.lookDirection.z};
}

// A key released while another window has the focus never reports its key-up: forget them all,
// and the page's buttons and the fingers with them. A pad's buttons are the pad's: its removal
// lets them go.
void focusLost(Game& game) {
  game.held.rows = 0;
  game.touches.cancelAll();
}
