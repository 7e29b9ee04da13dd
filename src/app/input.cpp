// The five input callbacks: held keys, mouse look, wheel, and the two mouse buttons.
#include "app/game.h"
#include "app/pizzas.h"
#include "platform/clock.h"
#include "platform/keys.h"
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

// The flag a movement key drives, or nullptr for any other key.
bool* heldFlag(HeldKeys& keys, int key) {
  switch (key) {
    case platform::key::W: return &keys.keyW;
    case platform::key::Up: return &keys.keyUpArrow;
    case platform::key::S: return &keys.keyS;
    case platform::key::Down: return &keys.keyDownArrow;
    case platform::key::A: return &keys.keyA;
    case platform::key::Left: return &keys.keyLeftArrow;
    case platform::key::D: return &keys.keyD;
    case platform::key::Right: return &keys.keyRightArrow;
    case platform::key::Space: return &keys.keySpace;
    case platform::key::Control: return &keys.keyControl;
    default: return nullptr;
  }
}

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

}  // namespace

void onKeyDown(Game& game, int key) {
  if (bool* flag = heldFlag(game.keys, key)) {
    *flag = true;
    return;
  }
  switch (key) {
    case platform::key::Escape: game.running = false; break;
    case platform::key::L: logCamera(game); break;
    case platform::key::R: removeAllPizzas(game.scene, game.colony.scentField); break;
    case platform::key::T: toggleEveryObject(game); break;
    case platform::key::F2: cycleScentView(game.scentView); break;
    case platform::key::P: game.paused = !game.paused; break;
    case platform::key::F1: game.overlays.help = !game.overlays.help; break;
    case platform::key::F3: game.overlays.statistics = !game.overlays.statistics; break;
    case platform::key::F11: platform::toggleFullScreen(); break;
    case platform::key::F12: platform::requestScreenshot(); break;
    default: break;
  }
}

void onKeyUp(Game& game, int key) {
  if (bool* flag = heldFlag(game.keys, key)) *flag = false;
}

// A key released while another window has the focus never reports its key-up: forget them all.
void onFocusLost(Game& game) { game.keys = HeldKeys{}; }

void onMouseMove(Game& game, int dx, int dy) {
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
  const float n = static_cast<float>(notches);
  game.cameraPos = {game.cameraPos.x - n * game.lookDirection.x, game.cameraPos.y - n * game.lookDirection.y,
                    game.cameraPos.z - n * game.lookDirection.z};
}

void onMousePress(Game& game, int button) {
  if (button == 0) {
    clickPizza(game.scene, game.colony.scentField, game.cameraPos, game.lookDirection,
               game.render.meshVertexStructure);
  } else if (button == 1 && game.scene.pickedObject) {
    requestToggle(*game.scene.pickedObject, static_cast<float>(game.gameTime));
  }
}
