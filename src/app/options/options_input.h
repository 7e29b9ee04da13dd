#pragma once
// The devices on the options screen: while it is open, their presses become the screen's
// commands (or the new input it awaits), the camera stands still and the pointer is free; what
// changed the caller puts in force at once and keeps (OptionsAnswer).
#include "app/controls/bindings.h"

struct Game;
namespace platform {
struct ClaimedKeys;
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

// The finger on the screen: a tap where it lifts still (touch_gesture::stillUnits), a drag across
// a number's row a step every kDragStep (frame units) left or right.
struct OptionsFinger {
  static constexpr float kDragStep = 24;
  int id = -1;  // -1: none
  float x = 0, y = 0;  // where it landed
  double still = 0;  // in frame units, for the screen it landed on
  float steppedX = 0;  // where the drag last stepped
  bool dragged = false;
  bool onNumber = false;  // it landed on a number's row
};

struct OptionsDevices {
  OptionsStickRepeat stick;
  OptionsFinger finger;
};

// What a device's input on the open screen asks of its caller: the settings changed (to put in
// force and keep), and a window action of the bindings (full screen, a screenshot) to act on.
// The screen opens and closes itself.
struct OptionsAnswer {
  bool settingsChanged = false;
  bool hasWindowAction = false;
  Action windowAction = Action::Quit;  // when hasWindowAction
  void add(const OptionsAnswer& later);
};

// The footer's line of the screen's keys ("Arrows: choose and change   Enter: select   ..."),
// made from the screen's own inputs.
const char* optionsKeysHint();

// Opens the options screen, or closes it: what was held is let go, the pointer shown, then
// locked again.
void toggleOptions(Game& game);
// A press (a key, a mouse button, a pad's button or trigger, a page button) while it is open.
OptionsAnswer optionsPress(Game& game, Input input);
// The keys the open screen acts on: its own, the options' key, the window's actions, and any key
// while it awaits a new input.
void optionsClaimedKeys(const Game& game, platform::ClaimedKeys& keys);
// Once a frame while it is open: the pads' left sticks step through it.
OptionsAnswer optionsSticks(Game& game);
// A point on the logical frame the free pointer clicked or a finger tapped: a page's tab turns to
// that page; a row takes the focus, and then a number steps down or up by the half of its value
// touched, anything else is selected.
OptionsAnswer optionsPoint(Game& game, float x, float y);
// A finger's event while it is open: taps, and drags over a number.
OptionsAnswer optionsTouch(Game& game, const platform::Touch& touch);
