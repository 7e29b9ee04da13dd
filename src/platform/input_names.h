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

// A pad's buttons and axes in platform/gamepad.h's order: the replay scripts' word, and the
// player's name on the standard layout, as the settings file and the options write it after
// "Pad " and the help shows it with a capital.
struct PadInputNames {
  const char* word;
  const char* name;
};
inline constexpr PadInputNames kPadButtonNames[] = {
    {"A", "A"},
    {"B", "B"},
    {"X", "X"},
    {"Y", "Y"},
    {"LeftShoulder", "LB"},
    {"RightShoulder", "RB"},
    {"Back", "Back"},
    {"Start", "Start"},
    {"LeftStick", "left stick"},
    {"RightStick", "right stick"},
    {"DpadUp", "d-pad up"},
    {"DpadDown", "d-pad down"},
    {"DpadLeft", "d-pad left"},
    {"DpadRight", "d-pad right"},
    {"Guide", "Guide"},
};
static_assert(std::size(kPadButtonNames) == gamepad::kButtonCount);
inline constexpr PadInputNames kPadAxisNames[] = {
    {"LeftX", "left stick"},         {"LeftY", "left stick"},          {"RightX", "right stick"},
    {"RightY", "right stick"},       {"LeftTrigger", "left trigger"}, {"RightTrigger", "right trigger"},
};
static_assert(std::size(kPadAxisNames) == gamepad::kAxisCount);

// The mouse's buttons by their number (0 left, 1 right, 2 middle); the others have none.
inline constexpr const char* kMouseButtonNames[] = {"left", "right", "middle"};

}  // namespace platform
