#pragma once
// The record's events acted on in play, while no screen is open: the mouse's look and wheel, a
// lost focus, the pads' axes and the fingers' gestures, and the rows each source holds. What a
// press does once is the frame's to do (app/actions.h); this room only keeps what is held.
#include <cstdint>

struct Game;
namespace platform {
struct InputEvent;
}  // namespace platform

// The rows a press or a release holds: each pad holds its own; the keys, the mouse and the
// page's buttons hold together.
uint64_t& heldRows(Game& game, const platform::InputEvent& event);
void lookInPlay(Game& game, const platform::InputEvent& motion);
void wheelInPlay(Game& game, int notches);
void focusLost(Game& game);

// A pad's axis, on the game's scale already: kept for the sticks; a trigger that crosses its
// hysteresis is a press or a release of its own.
enum class TriggerEdge { None, Pressed, Released };
TriggerEdge padAxisMoved(Game& game, int pad, int axis, float value);
void padRemoved(Game& game, int pad);

// Once a frame, after the clock: the gestures since the last frame into the move and the look;
// the taps and long presses for the frame to act on as their rows say.
struct GestureActs {
  int taps = 0, longPresses = 0;
};
GestureActs readTouches(Game& game);
