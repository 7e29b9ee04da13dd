#pragma once
// A pad's buttons and triggers by the labels its family prints on them (platform/gamepad.h's
// families, the labels in platform/input_names.h): "Triangle" on a PlayStation pad where the
// layout's Y sits, "View" on an Xbox pad for Back. An unknown family keeps the layout's name.
#include "app/controls/bindings.h"
#include "platform/gamepad.h"

// The label of a pad's button or trigger; "" for any other input.
const char* padLabel(Input input, platform::gamepad::PadFamily family);
