#pragma once
// Gamepads as the game receives them: every back-end reports the same layout, that of the
// browsers' "standard" mapping and SDL's game controllers (A at the bottom of the four face
// buttons, Y at the top), whatever the pad's own numbering.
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

// Pads are told apart by a number the back-end gives each one for as long as it is connected.
constexpr int kMaxPads = 4;

}  // namespace platform::gamepad
