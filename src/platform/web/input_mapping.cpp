// The browser's keys, buttons, wheel, gamepads and touches in the game's numbering and units.
#include <cmath>
#include <cstring>

#include "platform/keys.h"
#include "platform/logical_frame.h"
#include "platform/web/input_mapping.h"
#include "platform/window.h"

namespace platform::web {
namespace {

using key::kOtherKeyBase;  // as on the desktop

struct NamedCode {
  const char* code;
  int key;
};

constexpr NamedCode kCodes[] = {
    {"Escape", key::Escape},         {"Space", key::Space},
    {"ArrowLeft", key::Left},        {"ArrowUp", key::Up},
    {"ArrowRight", key::Right},      {"ArrowDown", key::Down},
    {"ControlLeft", key::Control},   {"ControlRight", key::Control},
    {"Minus", '-'},                  {"Equal", '='},
    {"BracketLeft", '['},            {"BracketRight", ']'},
    {"Backslash", '\\'},             {"Semicolon", ';'},
    {"Quote", '\''},                 {"Backquote", '`'},
    {"Comma", ','},                  {"Period", '.'},
    {"Slash", '/'},
    {"Enter", kOtherKeyBase + 40},      {"Backspace", kOtherKeyBase + 42},
    {"Tab", kOtherKeyBase + 43},        {"CapsLock", kOtherKeyBase + 57},
    {"Insert", kOtherKeyBase + 73},     {"Home", kOtherKeyBase + 74},
    {"PageUp", kOtherKeyBase + 75},     {"Delete", kOtherKeyBase + 76},
    {"End", kOtherKeyBase + 77},        {"PageDown", kOtherKeyBase + 78},
    {"ShiftLeft", kOtherKeyBase + 225}, {"AltLeft", kOtherKeyBase + 226},
    {"MetaLeft", kOtherKeyBase + 227},  {"ShiftRight", kOtherKeyBase + 229},
    {"AltRight", kOtherKeyBase + 230},  {"MetaRight", kOtherKeyBase + 231},
};

// The standard mapping's buttons by index; the triggers (6, 7) are axes of the game.
constexpr int kTrigger = -1;
constexpr int kStandardToGame[kStandardButtons] = {
    gamepad::A,        gamepad::B,         gamepad::X,            gamepad::Y,
    gamepad::LeftShoulder, gamepad::RightShoulder, kTrigger,      kTrigger,
    gamepad::Back,     gamepad::Start,     gamepad::LeftStick,    gamepad::RightStick,
    gamepad::DpadUp,   gamepad::DpadDown,  gamepad::DpadLeft,     gamepad::DpadRight,
    gamepad::Guide,
};
constexpr int kLeftTriggerButton = 6, kRightTriggerButton = 7;

}  // namespace

int keyCode(const char* code) {
  const size_t length = std::strlen(code);
  if (length == 4 && std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z') return code[3];
  if (length == 6 && std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9') return code[5];
  if (code[0] == 'F' && length >= 2 && length <= 3) {
    int number = 0;
    for (size_t i = 1; i < length; ++i) {
      if (code[i] < '0' || code[i] > '9') return kOtherKeyBase;
      number = number * 10 + (code[i] - '0');
    }
    if (number >= 1 && number <= 12) return key::F1 + number - 1;
  }
  for (const NamedCode& entry : kCodes)
    if (std::strcmp(code, entry.code) == 0) return entry.key;
  return kOtherKeyBase;  // a key the desktop would not know either
}

// The page counts left 0, middle 1, right 2; the game counts left 0, right 1, middle 2.
int buttonIndex(unsigned short domButton) {
  switch (domButton) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    default: return domButton;
  }
}

// One notch of an ordinary wheel is a delta of 120, whatever unit the browser reports in; a
// turn away from the user is a negative notch, as on the desktop.
int wheelNotches(double deltaY, unsigned long deltaMode) {
  double scale = 1.2;                                // pixels: 100 a notch
  if (deltaMode == kDeltaLine) scale = 40.0;         // lines: 3 a notch
  else if (deltaMode == kDeltaPage) scale = 120.0;  // pages: 1 a notch
  const int delta = static_cast<int>(-deltaY * scale);
  return -(delta / 120);
}

int padButton(int standardButton) {
  if (standardButton < 0 || standardButton >= kStandardButtons) return -1;
  return kStandardToGame[standardButton];
}

int padTriggerAxis(int standardButton) {
  if (standardButton == kLeftTriggerButton) return gamepad::LeftTrigger;
  if (standardButton == kRightTriggerButton) return gamepad::RightTrigger;
  return -1;
}

// The standard mapping's axes come in the game's order and direction (y downwards).
PadSample standardPad(const double* axes, int axisCount, const double* buttonValues, const int* buttonPressed,
                      int buttonCount) {
  PadSample pad;
  pad.present = true;
  for (int axis = 0; axis < kStandardAxes && axis < axisCount; ++axis) pad.axes[axis] = gamepad::axisValue(axis, axes[axis]);
  for (int button = 0; button < kStandardButtons && button < buttonCount; ++button) {
    if (const int trigger = padTriggerAxis(button); trigger >= 0)
      pad.axes[trigger] = gamepad::axisValue(trigger, buttonValues[button]);
    else pad.buttons[padButton(button)] = buttonPressed[button] != 0;
  }
  return pad;
}

void reportPadChanges(int pad, const PadSample& before, const PadSample& now, double time,
                      const InputCallbacks& callbacks) {
  if (!now.present) {
    if (before.present) report(callbacks, padRemovedOf(pad, time));
    return;
  }
  for (int axis = 0; axis < gamepad::kAxisCount; ++axis)
    if (now.axes[axis] != before.axes[axis]) report(callbacks, padAxisOf(pad, axis, now.axes[axis], time));
  for (int button = 0; button < gamepad::kButtonCount; ++button)
    if (now.buttons[button] != before.buttons[button])
      report(callbacks, buttonOf(now.buttons[button], Source::PadButton, button, time, pad));
}

// The canvas shows the whole logical frame: one scale both ways, the bars outside 0..width.
bool touchOnStage(TouchPhase phase, int id, float x, float y, const CanvasBox& canvas, Touch& touch) {
  const float pixelsPerUnit = canvas.width / static_cast<float>(kLogicalFrame.width);
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || !std::isfinite(x) || !std::isfinite(y) ||
      !std::isfinite(canvas.left) || !std::isfinite(canvas.top))
    return false;
  touch.phase = phase;
  touch.id = id;
  touch.x = (x - canvas.left) / pixelsPerUnit;
  touch.y = (y - canvas.top) / pixelsPerUnit;
  touch.pixelsPerUnit = pixelsPerUnit;
  return true;
}

StageStick stickOnStage(const TouchStick& stick, const CanvasBox& canvas) {
  const float pixelsPerUnit = canvas.width / static_cast<float>(kLogicalFrame.width);
  StageStick shown;
  shown.shown = stick.shown && pixelsPerUnit > 0;
  if (!shown.shown) return shown;
  shown.centreX = canvas.left + stick.centreX * pixelsPerUnit;
  shown.centreY = canvas.top + stick.centreY * pixelsPerUnit;
  shown.radius = stick.radius * pixelsPerUnit;
  shown.thumbX = canvas.left + stick.thumbX * pixelsPerUnit;
  shown.thumbY = canvas.top + stick.thumbY * pixelsPerUnit;
  return shown;
}

}  // namespace platform::web
