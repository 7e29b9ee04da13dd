// The devices' events: recorded as they come, acted on by the frame in that order. Each input
// does what its row of the bindings table says.
#include "app/actions.h"
#include "app/bindings.h"
#include "app/game.h"
#include "platform/screenshot.h"
#include "platform/window.h"

namespace {

using platform::EventKind;
using platform::InputEvent;
using platform::Source;

bool boundTo(Input input, Action action) {
  const int row = bindingRow(input);
  return row >= 0 && bindingTable()[row].action == action;
}

// What each pad holds is its own; the keys, the mouse and the page's buttons hold together.
uint64_t& heldRows(Game& game, const InputEvent& e) {
  return e.source == Source::PadButton ? game.keys.padRows[e.pad] : game.keys.rows;
}

void press(Game& game, const InputEvent& e) {
  if (e.source == Source::PadButton && !platform::gamepad::validPad(e.pad)) return;
  game.lastDevice = deviceOf(inputKindOf(e.source));
  const int row = bindingRow(e.source, e.code);
  if (row >= 0) pressRow(game, row, heldRows(game, e));
}

void release(Game& game, const InputEvent& e) {
  if (e.source == Source::PadButton && !platform::gamepad::validPad(e.pad)) return;
  const int row = bindingRow(e.source, e.code);
  if (row >= 0) releaseRow(row, heldRows(game, e));
}

// The turn of one movement is its pixels times the seconds since the previous movement, both
// taken at the events' own times, so that neither the frame rate nor a burst of events read
// together changes it; the first movement after a pause only restarts the interval.
void look(Game& game, const InputEvent& e) {
  if (!boundTo({InputKind::MouseMotion}, Action::Look)) return;
  game.lastDevice = Device::KeyboardMouse;
  const double now = e.time - game.startTime;
  const double elapsed = now - game.lastMouseMoveTime;
  game.lastMouseMoveTime = now;
  if (elapsed > look::kMouseInterval) return;
  const float turnX = static_cast<float>(e.dx) * look::kMousePerPixel;
  const float turnY = static_cast<float>(e.dy) * look::kMousePerPixel;
  game.horizontalAngle =
      static_cast<float>(static_cast<double>(turnX) * elapsed * look::kMouseRate + game.horizontalAngle);
  game.verticalAngle = look::clampedPitch(
      static_cast<float>(game.verticalAngle - static_cast<double>(turnY) * elapsed * look::kMouseRate));
}

void wheel(Game& game, int notches) {
  if (!boundTo({InputKind::MouseWheel}, Action::MoveAlongView)) return;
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

PlatformOffers platformOffers() {
  return {.screenshots = platform::screenshotsAvailable(), .fullScreen = platform::fullScreenAvailable()};
}

void recordInput(Game& game, const InputEvent& event) { game.input.push_back(event); }

void actOnInput(Game& game) {
  for (const InputEvent& e : game.input) actOn(game, e);
  game.input.clear();
}
