#pragma once
// A pad's buttons and triggers by the labels its family prints on them (platform/gamepad.h's
// families): "Triangle" on a PlayStation pad where the layout's Y sits, "View" on an Xbox pad for
// Back. An unknown family keeps the layout's own words, those of the bindings table.
#include "app/controls/bindings.h"
#include "platform/gamepad.h"

// The label of a pad's button or trigger; "" for any other input.
const char* padLabel(Input input, platform::gamepad::PadFamily family);
