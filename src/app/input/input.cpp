// The devices' events: recorded as they come, acted on by the frame in that order. Each input
// does what its row of the bindings table says.
#include "app/actions.h"
#include "app/controls/bindings.h"
#include "app/game.h"
#include "platform/screenshot.h"
#include "platform/window.h"

namespace {

using platform::EventKind;
using platform::InputEvent;
using platform::Source;

// What each pad holds is its own; the keys, the mouse and the page's buttons hold together.
uint64_t& heldRows(Game& game, const InputEvent& e) {
  return e.source == Source::PadButton ? game.keys.padRows[e.pad] : game.keys.rows;
}

void press(Game& game, const InputEvent& e) {
  if (e.source == Source::PadButton && !platform::gamepad::validPad(e.pad)) return;
  game.lastDevice = deviceOf(inputKindOf(e.source));
  Input input;
  if (!inputOf(e.source, e.code, input)) return;
  if (game.options.open) {
    // The free pointer's left click is on the screen where it points, unless it is the input
    // the screen awaits.
    if (input == Input{InputKind::MouseButton, 0} && !game.options.waitingForInput) return optionsPoint(game, e.dx, e.dy);
    return optionsPress(game, input);
  }
  const int row = rowOf(game.bindings, input);
  if (row >= 0) pressRow(game, row, heldRows(game, e));
}

// While the options are open nothing is held: the screen let go of it all when it opened.
void release(Game& game, const InputEvent& e) {
  if (e.source == Source::PadButton && !platform::gamepad::validPad(e.pad)) return;
  Input input;
  if (game.options.open || !inputOf(e.source, e.code, input)) return;
  const int row = rowOf(game.bindings, input);
  if (row >= 0) releaseRow(row, heldRows(game, e));
}

// The designed look: the turn of one movement is its pixels times the seconds since the previous
// movement, both taken at the events' own times, so that neither the frame rate nor a burst of
// events read together changes it; the first movement after a pause only restarts the interval.
// The steady look: a fixed angle a pixel. Either times the player's sensitivity (a factor of 1
// changes no bit), the vertical turned over when inverted. The open options hold the camera.
void look(Game& game, const InputEvent& e) {
  if (!boundTo(game.bindings, {InputKind::MouseMotion}, Action::Look) || game.options.open) return;
  game.lastDevice = Device::KeyboardMouse;
  const Settings& settings = game.settings.values;
  const double now = e.time - game.startTime;
  const double elapsed = now - game.lastMouseMoveTime;
  game.lastMouseMoveTime = now;
  const int dy = settings.invertMouse ? -e.dy : e.dy;
  if (settings.steadyMouseLook) {
    const double perPixel = static_cast<double>(kSteadyLookRadiansPerPixel) * settings.mouseSensitivity;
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

void wheel(Game& game, int notches) {
  if (!boundTo(game.bindings, {InputKind::MouseWheel}, Action::MoveAlongView) || game.options.open) return;
  game.lastDevice = Device::KeyboardMouse;
  const float n = static_cast<float>(notches);
  game.cameraPos = {game.cameraPos.x - n * game.lookDirection.x, game.cameraPos.y - n * game.lookDirection.y,
                    game.cameraPos.z - n * game.lookDirection.z};
}

// A key released while another window has the focus never reports its key-up: forget them all,
// and the page's buttons and the fingers with them. A pad's buttons are the pad's: its removal
// lets them go.
void focusLost(Game& game) {
  game.keys.rows = 0;
  game.touches.cancelAll();
}

void touch(Game& game, const InputEvent& e) {
  if (e.touch.phase == platform::TouchPhase::Down) game.lastDevice = Device::Touch;
  if (game.options.open) return optionsTouch(game, e.touch);
  game.touches.onTouch(e.touch, e.time - game.startTime);
}

void actOn(Game& game, const InputEvent& e) {
  switch (e.kind) {
    case EventKind::Press: press(game, e); break;
    case EventKind::Release: release(game, e); break;
    case EventKind::MouseMove: look(game, e); break;
    case EventKind::MouseWheel: wheel(game, e.dx); break;
    case EventKind::PadAxis: actOnPadAxis(game, e.pad, e.code, e.value); break;
    case EventKind::PadRemoved: padRemoved(game, e.pad); break;
    case EventKind::Touch: touch(game, e); break;
    case EventKind::FocusLost: focusLost(game); break;
    case EventKind::WindowClose: game.running = false; break;
  }
}

}  // namespace

bool handlesKey(const Game& game, int key) {
  if (game.options.open) return optionsHandlesKey(game, key);
  const int row = rowOf(game.bindings, {InputKind::Key, key});
  return row >= 0 && exists(needsOf(game.bindings.rows[row].action), platformOffers());
}

PlatformOffers platformOffers() {
  return {.screenshots = platform::screenshotsAvailable(), .fullScreen = platform::fullScreenAvailable()};
}

void recordInput(Game& game, const InputEvent& event) { game.input.push_back(event); }

void actOnInput(Game& game) {
  for (const InputEvent& e : game.input) actOn(game, e);
  game.input.clear();
}
