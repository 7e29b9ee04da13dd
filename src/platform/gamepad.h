#pragma once
// Gamepads as the game receives them: every back-end reports the same layout, that of the
// browsers' "standard" mapping and SDL's game controllers (A at the bottom of the four face
// buttons, Y at the top), whatever the pad's own numbering.
#include <limits>

namespace platform::gamepad {

// Sticks from -1 to 1, x to the right and y downwards; triggers from 0 (let go) to 1.
enum Axis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, kAxisCount };

enum Button : int {
  A,
  B,
  X,
  Y,
  LeftShoulder,
  RightShoulder,
  Back,
  Start,
  LeftStick,
  RightStick,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Guide,
  kButtonCount
};

constexpr bool isTrigger(int axis) { return axis == LeftTrigger || axis == RightTrigger; }

// A reported value on the game's scale, at the back-end's edge: sticks held to -1..1, triggers to
// 0..1, and what is not a finite number at rest.
constexpr float axisValue(int axis, double value) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  if (!(value >= -kLargest && value <= kLargest)) return 0;
  const double low = isTrigger(axis) ? 0 : -1;
  return static_cast<float>(value < low ? low : value > 1 ? 1 : value);
}

// Pads are told apart by a number the back-end gives each one for as long as it is connected.
constexpr int kMaxPads = 4;
constexpr bool validPad(int pad) { return pad >= 0 && pad < kMaxPads; }

// The pads' families, as the platform tells them (SDL's controller type, the browser's pad id): the
// help and the options name the buttons by the family's own labels.
enum class PadFamily { Unknown, Xbox, PlayStation, Nintendo };
struct ConnectedPads {
  int count = 0;
  PadFamily family = PadFamily::Unknown;  // of the first of them
};
// The pads connected now (what only shows what a pad would do asks; no play rests on it).
ConnectedPads connectedPads();

// Shakes every connected pad that can, both motors at `strength` (0 to 1), for `milliseconds`;
// nothing where none can.
void rumble(float strength, int milliseconds);

}  // namespace platform::gamepad
