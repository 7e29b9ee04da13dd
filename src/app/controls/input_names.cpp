/*
 * Turns actions and bindable inputs into text and back. Writing and reading mirror each other: an
 * input with a name of its own uses it, and a key or mouse button without one is written as a
 * prefix and a number, so inputOfName tries the names first and the numbers last. Input names
 * match in either case, action names only exactly. Formatting goes into the caller's buffer, cut
 * to fit, and InputNameList appends such names while keeping count of what is used.
 */
#include "app/controls/input_names.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

#include "platform/gamepad.h"
#include "platform/input_names.h"
#include "platform/keys.h"

namespace {

namespace key = platform::key;
namespace pad = platform::gamepad;

// By the action's number: the settings file's name and the options screen's words; no name: not
// bindable.
struct ActionNames {
  const char* name;
  const char* label;
};
// The entries must follow the order of the Action enum, because the action's number is the index.
constexpr ActionNames kActionNames[] = {
    {"move_forward", "Move forward"},
    {"move_back", "Move back"},
    {"move_left", "Move left"},
    {"move_right", "Move right"},
    {"move_up", "Move up"},
    {"move_down", "Move down"},
    {nullptr, "Move"},
    {nullptr, "Look around"},
    {nullptr, "Move along the view"},
    {"place_or_take_pizza", "Place or take a pizza"},
    {"open_or_close_door", "Open or close a door"},
    {"open_or_close_every_door", "Open or close every door"},
    {"take_every_pizza", "Take every pizza away"},
    {"log_camera", "Log the camera"},
    {"pause_ants", "Pause the ants"},
    {"toggle_help", "Controls help"},
    {"cycle_scent_view", "Scent view"},
    {"toggle_statistics", "Frame statistics"},
    {"toggle_full_screen", "Full screen"},
    {"save_screenshot", "Screenshot"},
    {"toggle_options", "Options"},
    {"reset_view", "Back to the start view"},
    {"quit", "Quit"},
};
// This catches a missing or extra entry, but not two entries in the wrong order.
static_assert(std::size(kActionNames) == kActionCount, "a name for every action");

constexpr std::string_view kKeyPrefix = "Key ", kMousePrefix = "Mouse ", kPadPrefix = "Pad ";

// "<prefix><name>" with the prefix in either case: the rest of the name, or false.
bool after(std::string_view name, std::string_view prefix, std::string_view& rest) {
  // A name that is only the prefix fails too, so rest is never empty on success. It views the
  // caller's characters and lives no longer than they do.
  if (name.size() <= prefix.size() || !platform::sameLetters(name.substr(0, prefix.size()), prefix)) return false;
  rest = name.substr(prefix.size());
  return true;
}

// "<prefix><number>" with the prefix in either case; false otherwise.
bool numberAfter(std::string_view name, std::string_view prefix, int& number) {
  if (name.size() <= prefix.size() || !platform::sameLetters(name.substr(0, prefix.size()), prefix)) return false;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, number);
  // The number must reach the end of the name: "Key 12x" stops at the x and fails, as does a
  // number too large for an int. A minus sign is accepted, so callers check the range. After a
  // failure the number may still have been changed.
  return error == std::errc() && stop == end;
}

}  // namespace

const char* actionName(Action action) { return kActionNames[static_cast<int>(action)].name; }
const char* actionLabel(Action action) { return kActionNames[static_cast<int>(action)].label; }

bool actionOfName(std::string_view name, Action& action) {
  // The null test comes first because a null name cannot be compared with a string_view.
  for (int i = 0; i < kActionCount; ++i)
    if (kActionNames[i].name && name == kActionNames[i].name) {
      action = static_cast<Action>(i);
      return true;
    }
  return false;
}

void formatInputName(Input input, std::span<char> out) {
  const int code = input.code;
  const auto named = [&](std::string_view prefix, const char* name) {
    // A string_view promises no closing zero, so the prefix is printed with its length.
    std::snprintf(out.data(), out.size(), "%.*s%s", static_cast<int>(prefix.size()), prefix.data(), name);
  };
  const auto numbered = [&](std::string_view prefix, int number) {
    std::snprintf(out.data(), out.size(), "%.*s%d", static_cast<int>(prefix.size()), prefix.data(), number);
  };
  switch (input.kind) {
    case InputKind::Key:
      if (!platform::nameOfKey(code, out)) numbered(kKeyPrefix, code);
      return;
    case InputKind::MouseButton:
      // Named buttons use the table; the others are numbered from one, so code 4 without a name
      // becomes "Mouse 5", and inputOfName takes the one off again.
      if (code >= 0 && code < static_cast<int>(std::size(platform::kMouseButtonNames)))
        named(kMousePrefix, platform::kMouseButtonNames[code]);
      else
        numbered(kMousePrefix, code + 1);
      return;
    case InputKind::PadButton:
      if (code >= 0 && code < pad::kButtonCount) return named(kPadPrefix, platform::kPadButtonNames[code].name);
      break;
    case InputKind::PadTrigger:
      if (pad::isTrigger(code)) return named(kPadPrefix, platform::kPadAxisNames[code].name);
      break;
    default: break;
  }
  numbered(kKeyPrefix, code);  // other kinds are not bindable and never written
}

std::string inputName(Input input) {
  char name[kInputNameBytes];
  formatInputName(input, name);
  return name;
}

bool inputOfName(std::string_view name, Input& input) {
  int code = 0;
  if (platform::keyOfName(name, code)) {
    input = {InputKind::Key, code};
    return true;
  }
  std::string_view rest;
  if (after(name, kMousePrefix, rest))
    for (int b = 0; b < static_cast<int>(std::size(platform::kMouseButtonNames)); ++b)
      if (platform::sameLetters(rest, platform::kMouseButtonNames[b])) {
        input = {InputKind::MouseButton, b};
        return true;
      }
  if (after(name, kPadPrefix, rest)) {
    for (int b = 0; b < pad::kButtonCount; ++b)
      if (platform::sameLetters(rest, platform::kPadButtonNames[b].name)) {
        input = {InputKind::PadButton, b};
        return true;
      }
    // Only the triggers are tried, because the stick axes in the same name table are not bindable.
    for (const int axis : {pad::LeftTrigger, pad::RightTrigger})
      if (platform::sameLetters(rest, platform::kPadAxisNames[axis].name)) {
        input = {InputKind::PadTrigger, axis};
        return true;
      }
  }
  int number = 0;
  // Any number from zero up is taken as a key code, whether or not the key has a name.
  if (numberAfter(name, kKeyPrefix, number) && number >= 0) {
    input = {InputKind::Key, number};
    return true;
  }
  if (numberAfter(name, kMousePrefix, number) && number >= 1) {
    input = {InputKind::MouseButton, number - 1};
    return true;
  }
  return false;
}

bool sameLetters(std::string_view a, std::string_view b) { return platform::sameLetters(a, b); }

void InputNameList::add(Input input) {
  char name[kInputNameBytes];
  formatInputName(input, name);
  add(name);
}

void InputNameList::add(const char* name) {
  // Without this, size() - 1 below would wrap around for an empty buffer.
  if (out_.empty()) return;
  const int wrote = std::snprintf(out_.data() + used_, out_.size() - used_, "%s%s", used_ ? ", " : "", name);
  // snprintf returns the length it wanted, not what fitted, so the sum is capped at the closing
  // zero. With 10 bytes and "Space" in place, adding "Mouse left" wants 5 + 12 = 17; used_ becomes
  // 9 and the text is "Space, Mo".
  used_ = std::min(out_.size() - 1, used_ + static_cast<size_t>(std::max(wrote, 0)));
}
