#pragma once
// The devices on the options screen: while it is open, their presses become the screen's
// commands (or the new input it awaits), the camera stands still and the pointer is free; what
// changed the caller puts in force at once and keeps (OptionsAnswer).
#include "app/controls/bindings.h"
#include "app/options/options_devices.h"

struct Game;
namespace platform {
struct ClaimedKeys;
struct Touch;
}  // namespace platform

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
