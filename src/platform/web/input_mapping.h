#pragma once
// The browser's keys, buttons, wheel, gamepads and touches in the game's numbering and units:
// the numbers the desktop back-end gives for the same physical keys, the same turns of the
// wheel and the same pad buttons. Plain C++, so that a native test can hold both mappings side
// by side.
#include "platform/gamepad.h"
#include "platform/touch.h"

namespace platform {
struct InputCallbacks;
}

namespace platform::web {

// The game's key code of a KeyboardEvent.code ("KeyW", "ArrowUp", ...).
int keyCode(const char* code);
// MouseEvent.button: 0 left, 1 middle, 2 right, 3 back, 4 forward.
int buttonIndex(unsigned short domButton);
// WheelEvent.deltaY in its WheelEvent.deltaMode.
constexpr unsigned long kDeltaPixel = 0, kDeltaLine = 1, kDeltaPage = 2;
int wheelNotches(double deltaY, unsigned long deltaMode);

// ---- gamepads of the Gamepad API's "standard" mapping ----

constexpr int kStandardButtons = 17;  // A B X Y, shoulders, triggers, Back Start, sticks, pad, Guide
constexpr int kStandardAxes = 4;      // left x, y, right x, y
// The game's button (gamepad::Button) of a standard button's index; -1 for the triggers (6 and
// 7, which the game reads as axes) and for indices beyond the standard ones.
int padButton(int standardButton);
// The game's trigger axis (gamepad::LeftTrigger, RightTrigger) of a standard button's index, or -1.
int padTriggerAxis(int standardButton);

// One pad's sample, as the game was last told of it.
struct PadSample {
  bool present = false;
  float axes[gamepad::kAxisCount] = {};
  bool buttons[gamepad::kButtonCount] = {};
};

// A standard pad's sample (the Gamepad API's arrays: axes, buttons' values and pressed flags)
// in the game's layout. Sticks are held to -1..1 and triggers to 0..1; what is not a number reads 0.
PadSample standardPad(const double* axes, int axisCount, const double* buttonValues, const int* buttonPressed,
                     int buttonCount);

// Tells the game what changed on pad `pad` from `before` to `now`, at `time`: one PadAxis, Press
// or Release event a change, or PadRemoved alone when the pad is gone.
void reportPadChanges(int pad, const PadSample& before, const PadSample& now, double time,
                      const InputCallbacks& callbacks);

// ---- touches on the stage: the canvas and the black bars beside it ----

// The canvas on the stage: its top-left corner and size, in CSS pixels from the stage's corner.
struct CanvasBox {
  float left = 0, top = 0, width = 0, height = 0;
};

// A finger at (x, y) CSS pixels on the stage, in the logical frame's units. False, with `touch`
// untouched, when the canvas has no size or a number is not finite.
bool touchOnStage(TouchPhase phase, int id, float x, float y, const CanvasBox& canvas, Touch& touch);

// The stick the game asks for, in CSS pixels on the stage.
struct StageStick {
  bool shown = false;
  float centreX = 0, centreY = 0, radius = 0;
  float thumbX = 0, thumbY = 0;
};
StageStick stickOnStage(const TouchStick& stick, const CanvasBox& canvas);

}  // namespace platform::web
