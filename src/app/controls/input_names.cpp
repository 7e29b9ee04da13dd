#include "app/controls/input_names.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

#include "platform/gamepad.h"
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
    {"quit", "Quit"},
};
static_assert(std::size(kActionNames) == kActionCount, "a name for every action");

struct Named {
  Input input;
  const char* name;
};
constexpr Named kNamedInputs[] = {
    {{InputKind::Key, key::Space}, "Space"},
    {{InputKind::Key, ','}, "Comma"},  // a comma separates the inputs of a line
    {{InputKind::Key, key::Escape}, "Escape"},
    {{InputKind::Key, key::Left}, "Left"},
    {{InputKind::Key, key::Up}, "Up"},
    {{InputKind::Key, key::Right}, "Right"},
    {{InputKind::Key, key::Down}, "Down"},
    {{InputKind::Key, key::Control}, "Control"},
    {{InputKind::Key, key::Enter}, "Enter"},
    {{InputKind::Key, key::Backspace}, "Backspace"},
    {{InputKind::Key, key::Tab}, "Tab"},
    {{InputKind::Key, key::PageUp}, "Page Up"},
    {{InputKind::Key, key::PageDown}, "Page Down"},
    {{InputKind::MouseButton, 0}, "Mouse left"},
    {{InputKind::MouseButton, 1}, "Mouse right"},
    {{InputKind::MouseButton, 2}, "Mouse middle"},
    {{InputKind::PadButton, pad::A}, "Pad A"},
    {{InputKind::PadButton, pad::B}, "Pad B"},
    {{InputKind::PadButton, pad::X}, "Pad X"},
    {{InputKind::PadButton, pad::Y}, "Pad Y"},
    {{InputKind::PadButton, pad::LeftShoulder}, "Pad LB"},
    {{InputKind::PadButton, pad::RightShoulder}, "Pad RB"},
    {{InputKind::PadButton, pad::Back}, "Pad Back"},
    {{InputKind::PadButton, pad::Start}, "Pad Start"},
    {{InputKind::PadButton, pad::LeftStick}, "Pad left stick"},
    {{InputKind::PadButton, pad::RightStick}, "Pad right stick"},
    {{InputKind::PadButton, pad::DpadUp}, "Pad d-pad up"},
    {{InputKind::PadButton, pad::DpadDown}, "Pad d-pad down"},
    {{InputKind::PadButton, pad::DpadLeft}, "Pad d-pad left"},
    {{InputKind::PadButton, pad::DpadRight}, "Pad d-pad right"},
    {{InputKind::PadButton, pad::Guide}, "Pad Guide"},
    {{InputKind::PadTrigger, pad::LeftTrigger}, "Pad left trigger"},
    {{InputKind::PadTrigger, pad::RightTrigger}, "Pad right trigger"},
};

constexpr int kFunctionKeys = 12;  // F1..F12 follow each other
constexpr std::string_view kKeyPrefix = "Key ", kMousePrefix = "Mouse ";

// "<prefix><number>" with the prefix in either case; false otherwise.
bool numberAfter(std::string_view name, std::string_view prefix, int& number) {
  if (name.size() <= prefix.size() || !sameLetters(name.substr(0, prefix.size()), prefix)) return false;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, number);
  return error == std::errc() && stop == end;
}

}  // namespace

const char* actionName(Action action) { return kActionNames[static_cast<int>(action)].name; }
const char* actionLabel(Action action) { return kActionNames[static_cast<int>(action)].label; }

bool actionOfName(std::string_view name, Action& action) {
  for (int i = 0; i < kActionCount; ++i)
    if (kActionNames[i].name && name == kActionNames[i].name) {
      action = static_cast<Action>(i);
      return true;
    }
  return false;
}

void formatInputName(Input input, std::span<char> out) {
  for (const Named& named : kNamedInputs)
    if (named.input == input) {
      std::snprintf(out.data(), out.size(), "%s", named.name);
      return;
    }
  const int code = input.code;
  if (input.kind == InputKind::Key && code >= key::F1 && code < key::F1 + kFunctionKeys)
    std::snprintf(out.data(), out.size(), "F%d", code - key::F1 + 1);
  else if (input.kind == InputKind::Key && code > ' ' && code < 127 && !(code >= 'a' && code <= 'z'))
    std::snprintf(out.data(), out.size(), "%c", static_cast<char>(code));
  else if (input.kind == InputKind::MouseButton)
    std::snprintf(out.data(), out.size(), "%.*s%d", static_cast<int>(kMousePrefix.size()), kMousePrefix.data(),
                  code + 1);
  else  // a key without a name; other kinds are not bindable and never written
    std::snprintf(out.data(), out.size(), "%.*s%d", static_cast<int>(kKeyPrefix.size()), kKeyPrefix.data(), code);
}

std::string inputName(Input input) {
  char name[kInputNameBytes];
  formatInputName(input, name);
  return name;
}

bool inputOfName(std::string_view name, Input& input) {
  for (const Named& named : kNamedInputs)
    if (sameLetters(name, named.name)) {
      input = named.input;
      return true;
    }
  int number = 0;
  if (numberAfter(name, "F", number) && number >= 1 && number <= kFunctionKeys) {
    input = {InputKind::Key, key::F1 + number - 1};
    return true;
  }
  if (name.size() == 1 && name[0] > ' ' && name[0] < 127) {
    const char c = name[0];
    input = {InputKind::Key, c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c};
    return true;
  }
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

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

void InputNameList::add(Input input) {
  if (out_.empty()) return;
  char name[kInputNameBytes];
  formatInputName(input, name);
  const int wrote = std::snprintf(out_.data() + used_, out_.size() - used_, "%s%s", used_ ? ", " : "", name);
  used_ = std::min(out_.size() - 1, used_ + static_cast<size_t>(std::max(wrote, 0)));
}
