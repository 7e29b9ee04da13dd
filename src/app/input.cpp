// The keyboard's and the mouse's callbacks: each input does what its row of the bindings table says.
#include "app/actions.h"
#include "app/bindings.h"
#include "app/game.h"
#include "platform/screenshot.h"
#include "platform/window.h"

namespace {

constexpr double kMouseLookInterval = 0.03333333507180214;  // 1/30 s in single precision
// A turn is (pixels x kMouseTurnPerPixel) x seconds since the previous movement x kMouseTurnRate:
// the first product in single precision, the rest in double.
constexpr float kMouseTurnPerPixel = 0.01f;
constexpr double kMouseTurnRate = 7.0;

void press(Game& game, Input input) {
  game.lastDevice = Device::KeyboardMouse;
  const int row = bindingRow(input);
  if (row >= 0) pressRow(game, row, game.keys.rows);
}

bool boundTo(Input input, Action action) {
  const int row = bindingRow(input);
  return row >= 0 && bindingTable()[row].action == action;
}

}  // namespace

PlatformOffers platformOffers() {
  return {.screenshots = platform::screenshotsAvailable(), .fullScreen = platform::fullScreenAvailable()};
}

void onKeyDown(Game& game, int key) { press(game, {InputKind::Key, key}); }

void onKeyUp(Game& game, int key) {
  const int row = bindingRow({InputKind::Key, key});
  if (row >= 0) releaseRow(row, game.keys.rows);
}

// A key released while another window has the focus never reports its key-up: forget them all,
// and the page's buttons and the fingers with them. A pad's buttons are the pad's: its removal
// lets them go.
void onFocusLost(Game& game) {
  game.keys.rows = game.keys.pageRows = 0;
  game.touches.cancelAll();
}

void onMouseMove(Game& game, int dx, int dy) {
  if (!boundTo({InputKind::MouseMotion}, Action::Look)) return;
  game.lastDevice = Device::KeyboardMouse;
  const double now = secondsSinceStart(game);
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
  game.lastDevice = Device::KeyboardMouse;
  const float n = static_cast<float>(notches);
  game.cameraPos = {game.cameraPos.x - n * game.lookDirection.x, game.cameraPos.y - n * game.lookDirection.y,
                    game.cameraPos.z - n * game.lookDirection.z};
}

void onMousePress(Game& game, int button) { press(game, {InputKind::MouseButton, button}); }
