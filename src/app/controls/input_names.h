#pragma once
// The names the settings file gives actions and inputs, for a person to read and write:
// "place_or_take_pizza", "W", "F1", "Space", "Mouse left", "Pad A", "Pad RT".
#include <span>
#include <string>
#include <string_view>

#include "app/controls/bindings.h"

// The action's name in the settings file ("move_forward"), or nullptr for an action a player
// cannot bind (move, look and move along the view come from sticks, the pointer and the wheel).
const char* actionName(Action action);
// The action in the options screen's words ("Place or take a pizza").
const char* actionLabel(Action action);
// The action of a name, or false.
bool actionOfName(std::string_view name, Action& action);

// Whether a player may bind inputs of this kind: the keyboard's keys, the mouse's buttons, the
// pads' buttons and triggers.
constexpr bool isBindable(InputKind kind) {
  return kind == InputKind::Key || kind == InputKind::MouseButton || kind == InputKind::PadButton ||
         kind == InputKind::PadTrigger;
}

// A bindable input's name; a key without a name of its own is "Key <code>", a mouse button
// beyond the middle one "Mouse <number>", so every code has a name that reads back.
std::string inputName(Input input);
// The same into a buffer, cut to fit: for the drawing, which allocates nothing.
constexpr size_t kInputNameBytes = 24;  // the longest name and a zero
void formatInputName(Input input, std::span<char> out);
// The input of a name (letters in either case), or false.
bool inputOfName(std::string_view name, Input& input);
// Whether two words have the same letters, in either case.
bool sameLetters(std::string_view a, std::string_view b);

// Inputs' names one after the other, ", " between them, into a buffer, cut to fit: the options'
// values, the help's rebound lines and the settings file's rows all list inputs so.
class InputNameList {
 public:
  explicit InputNameList(std::span<char> out) : out_(out) {
    if (!out_.empty()) out_[0] = '\0';
  }
  void add(Input input);
  void add(const char* name);  // a name of the caller's own (a pad's label)
  bool empty() const { return used_ == 0; }

 private:
  std::span<char> out_;
  size_t used_ = 0;
};
