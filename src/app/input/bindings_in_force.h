#pragma once
// Room app/input/: the record's events acted on in play, the bindings in force, the pads' and
// the fingers' share of the frame. It reads controls and settings, never the options or overlays.
// The bindings in force: the table's rows that no player rebinds (the pointer, the wheel, the
// sticks, the fingers, the page's buttons), then the player's inputs of the digital actions.
// With the default settings they bind every input to what the table binds it to. The frame
// looks its presses and releases up here; the held inputs are one bit a row of these.
#include <cstdint>

#include "app/controls/bindings.h"
#include "platform/input_event.h"

struct Settings;

struct BoundRow {
  Input input;
  Action action = Action::Quit;
};

struct BindingsInForce {
  BoundRow rows[kMaxBindings];
  int count = 0;
  uint64_t rowsOf[kActionCount] = {};  // an action's rows, one bit each
};

// Builds them from the settings; inputs beyond the rows there is room for are logged and left
// unbound.
void bindingsInForce(const Settings& settings, BindingsInForce& bindings);

// The row of an input, or -1 when nothing is bound to it.
int rowOf(const BindingsInForce& bindings, Input input);
// The input a press or a release of a platform source names: a page button sends its row of the
// bindings table. False for a page button the table does not have.
bool inputOf(platform::Source source, int code, Input& input);
// Whether an input is bound to an action.
bool boundTo(const BindingsInForce& bindings, Input input, Action action);
// The first input of an action on a device, or false when it has none there.
bool firstInputOf(const BindingsInForce& bindings, Action action, Device device, Input& input);
