#pragma once
// The inputs' names, said once: the settings file, the options screen, the controls help and
// the replay scripts all name keys, mouse buttons and the pads' buttons and axes from here.
#include <span>
#include <string_view>

#include "platform/gamepad.h"
#include "platform/keys.h"

namespace platform {

// Keys with a name of their own. The function keys are "F1" to "F12" and a key of a printable
// character is that character (a letter in upper case); the others have no name.
struct KeyName {
  int code;
  const char* name;
};
inline constexpr KeyName kKeyNames[] = {
    {key::Space, "Space"},  {',', "Comma"},  // a comma separates the inputs of a line
    {key::Escape, "Escape"}, {key::Left, "Left"},       {key::Up, "Up"},           {key::Right, "Right"},
    {key::Down, "Down"},     {key::Control, "Control"}, {key::Enter, "Enter"},     {key::Backspace, "Backspace"},
    {key::Tab, "Tab"},       {key::Home, "Home"},       {key::PageUp, "Page Up"},  {key::PageDown, "Page Down"},
};
inline constexpr int kFunctionKeys = 12;  // F1..F12 follow each other

// A key's name into `out`, or false for a key without one.
bool nameOfKey(int code, std::span<char> out);
// The key of a name, letters in either case, or false.
bool keyOfName(std::string_view name, int& code);
// Whether two words have the same letters, in either case.
bool sameLetters(std::string_view a, std::string_view b);

// A pad's buttons and axes in platform/gamepad.h's order: the replay scripts' word; the player's
// name on the standard layout, as the settings file and the options write it after "Pad " and
// the help shows it with a capital; and the labels each family prints on it (by PadFamily after
// Unknown: Xbox, PlayStation, Nintendo, as SDL reports their places), which the help and the
// options use once the pad's family is known. A stick's axes have no label of their own.
struct PadInputNames {
  const char* word;
  const char* name;
  const char* labels[3] = {};
};
inline constexpr PadInputNames kPadButtonNames[] = {
    {"A", "A", {"A", "Cross", "A"}},
    {"B", "B", {"B", "Circle", "B"}},
    {"X", "X", {"X", "Square", "X"}},
    {"Y", "Y", {"Y", "Triangle", "Y"}},
    {"LeftShoulder", "LB", {"LB", "L1", "L"}},
    {"RightShoulder", "RB", {"RB", "R1", "R"}},
    {"Back", "Back", {"View", "Share", "Minus"}},
    {"Start", "Start", {"Menu", "Options", "Plus"}},
    {"LeftStick", "left stick", {"Left stick press", "L3", "Left stick press"}},
    {"RightStick", "right stick", {"Right stick press", "R3", "Right stick press"}},
    {"DpadUp", "d-pad up", {"D-pad up", "D-pad up", "D-pad up"}},
    {"DpadDown", "d-pad down", {"D-pad down", "D-pad down", "D-pad down"}},
    {"DpadLeft", "d-pad left", {"D-pad left", "D-pad left", "D-pad left"}},
    {"DpadRight", "d-pad right", {"D-pad right", "D-pad right", "D-pad right"}},
    {"Guide", "Guide", {"Xbox button", "PS button", "Home button"}},
};
static_assert(std::size(kPadButtonNames) == gamepad::kButtonCount);
inline constexpr PadInputNames kPadAxisNames[] = {
    {"LeftX", "left stick"},
    {"LeftY", "left stick"},
    {"RightX", "right stick"},
    {"RightY", "right stick"},
    {"LeftTrigger", "left trigger", {"LT", "L2", "ZL"}},
    {"RightTrigger", "right trigger", {"RT", "R2", "ZR"}},
};
static_assert(std::size(kPadAxisNames) == gamepad::kAxisCount);

// The mouse's buttons by their number (0 left, 1 right, 2 middle); the others have none.
inline constexpr const char* kMouseButtonNames[] = {"left", "right", "middle"};

}  // namespace platform
