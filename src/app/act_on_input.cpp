// The record of the devices' events, acted on by the frame in the order they came: to the open
// options screen, or in play, where each input does what its row of the bindings says.
#include "app/actions.h"
#include "app/game.h"
#include "app/in_force.h"
#include "app/input/play_input.h"
#include "app/options/options_input.h"
#include "platform/gamepad.h"
#include "platform/touch.h"

namespace {

using platform::EventKind;
using platform::InputEvent;
using platform::Source;

// What the options screen handed back: a changed setting in force and kept, a window action done.
void settle(Game& game, const OptionsAnswer& answer) {
  if (answer.settingsChanged) settingsChanged(game);
  if (answer.hasWindowAction) act(game, answer.windowAction);
}

void press(Game& game, const InputEvent& e) {
  if (e.source == Source::PadButton && !platform::gamepad::validPad(e.pad)) return;
  game.lastDevice = deviceOf(inputKindOf(e.source));
  Input input;
  if (!inputOf(e.source, e.code, input)) return;
  if (game.optionsScreen.open) {
    // The free pointer's left click is on the screen where it points, unless it is the input
    // the screen awaits.
    if (input == Input{InputKind::MouseButton, 0} && !game.optionsScreen.waitingForInput)
      return settle(game, optionsPoint(game, e.x, e.y));
    return settle(game, optionsPress(game, input));
  }
  const int row = rowOf(game.bindings, input);
  if (row >= 0) pressRow(game, row, heldRows(game, e));
}

// While the options are open nothing is held: the screen let go of it all when it opened.
void release(Game& game, const InputEvent& e) {
  if (e.source == Source::PadButton && !platform::gamepad::validPad(e.pad)) return;
  Input input;
  if (game.optionsScreen.open || !inputOf(e.source, e.code, input)) return;
  const int row = rowOf(game.bindings, input);
  if (row >= 0) releaseRow(row, heldRows(game, e));
}

// A trigger's press or release as a button's, with the pad's own held rows.
void padAxis(Game& game, const InputEvent& e) {
  const TriggerEdge edge = padAxisMoved(game, e.pad, e.code, e.value);
  if (edge == TriggerEdge::None) return;
  const Input trigger{InputKind::PadTrigger, e.code};
  if (edge == TriggerEdge::Pressed) game.lastDevice = Device::Gamepad;
  if (edge == TriggerEdge::Pressed && game.optionsScreen.open) return settle(game, optionsPress(game, trigger));
  const int row = rowOf(game.bindings, trigger);
  if (row < 0) return;
  if (edge == TriggerEdge::Pressed) pressRow(game, row, game.held.padRows[e.pad]);
  else releaseRow(row, game.held.padRows[e.pad]);
}

void touch(Game& game, const InputEvent& e) {
  if (e.touch.phase == platform::TouchPhase::Down) game.lastDevice = Device::Touch;
  if (game.optionsScreen.open) return settle(game, optionsTouch(game, e.touch));
  game.touches.onTouch(e.touch, e.time - game.startTime);
}

// The open options hold the camera: the mouse neither looks nor moves it.
void actOn(Game& game, const InputEvent& e) {
  const bool play = !game.optionsScreen.open;
  game.handsSeen |= e.kind != EventKind::FocusLost && e.kind != EventKind::WindowClose && e.kind != EventKind::PadRemoved;
  switch (e.kind) {
    case EventKind::Press: press(game, e); break;
    case EventKind::Release: release(game, e); break;
    case EventKind::MouseMove:
      if (play) lookInPlay(game, e);
      break;
    case EventKind::MouseWheel:
      if (play) wheelInPlay(game, e.notches);
      break;
    case EventKind::PadAxis: padAxis(game, e); break;
    case EventKind::PadRemoved: padRemoved(game, e.pad); break;
    case EventKind::Touch: touch(game, e); break;
    case EventKind::FocusLost: focusLost(game); break;
    case EventKind::WindowClose: game.running = false; break;
  }
}

void actOnGesture(Game& game, int gesture, int times) {
  const int row = rowOf(game.bindings, {InputKind::TouchGesture, gesture});
  if (row < 0) return;
  for (int i = 0; i < times; ++i) act(game, game.bindings.rows[row].action);
}

}  // namespace

void recordInput(Game& game, const InputEvent& event) { game.inputRecord.push_back(event); }

void actOnInput(Game& game) {
  for (const InputEvent& e : game.inputRecord) actOn(game, e);
  game.inputRecord.clear();
}

void actOnTouches(Game& game) {
  const GestureActs acts = readTouches(game);
  actOnGesture(game, gesture::Tap, acts.taps);
  actOnGesture(game, gesture::Hold, acts.longPresses);
}

void actOnOptionsSticks(Game& game) { settle(game, optionsSticks(game)); }
