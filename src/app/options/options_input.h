#pragma once
// The devices on the options screen: while it is open, their presses become the screen's
// commands (or the new input it awaits), the camera stands still and the pointer is free; what
// changed is applied to the game at once and kept.
#include "app/controls/bindings.h"

struct Game;
namespace platform {
struct Touch;
}  // namespace platform

// A pad's stick held over the screen: one step, then a step every kRepeatSeconds after
// kFirstRepeatSeconds, as a key's auto-repeat.
struct OptionsStickRepeat {
  static constexpr float kTilt = 0.5f;
  static constexpr double kFirstRepeatSeconds = 0.4, kRepeatSeconds = 0.12;
  int command = -1;  // the OptionsCommand held, -1 for none
  double next = 0;   // game time of the next step
};

// The finger on the screen: a tap where it lifts without having travelled kStill, a drag across
// a number's row a step every kDragStep (frame units) left or right.
struct OptionsFinger {
  static constexpr float kStill = 12, kDragStep = 24;
  int id = -1;  // -1: none
  float x = 0, y = 0;  // where it landed
  float steppedX = 0;  // where the drag last stepped
  bool dragged = false;
  bool onNumber = false;  // it landed on a number's row
};

struct OptionsDevices {
  OptionsStickRepeat stick;
  OptionsFinger finger;
};

// The settings in force on the game: its bindings, the sticks' dead zones, its projection.
void applySettings(Game& game);
// Opens the options screen, or closes it: what was held is let go, the pointer shown, then
// locked again.
void toggleOptions(Game& game);
// A press (a key, a mouse button, a pad's button or trigger, a page button) while it is open.
void optionsPress(Game& game, Input input);
// Whether the open screen acts on a key: its own keys, the options' key, and any key while it
// awaits a new input.
bool optionsHandlesKey(const Game& game, int key);
// Once a frame while it is open: the pads' left sticks step through it.
void optionsSticks(Game& game);
// A point on the logical frame the free pointer clicked or a finger tapped: a page's tab turns to
// that page; a row takes the focus, and then a number steps down or up by the half of its value
// touched, anything else is selected.
void optionsPoint(Game& game, float x, float y);
// A finger's event while it is open: taps, and drags over a number.
void optionsTouch(Game& game, const platform::Touch& touch);
