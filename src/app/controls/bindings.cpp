// The bindings table.
#include "app/controls/bindings.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <string>

#include "platform/gamepad.h"
#include "platform/input_names.h"
#include "platform/keys.h"

namespace {

namespace key = platform::key;
namespace pad = platform::gamepad;
// These helpers only tag a code with its kind, so the same number can stand for different inputs:
// key 0, mouse button 0 and pad button 0 never compare equal.
constexpr Input pressing(int code) { return {InputKind::Key, code}; }
constexpr Input clicking(int button) { return {InputKind::MouseButton, button}; }
constexpr Input padButton(int button) { return {InputKind::PadButton, button}; }
constexpr Input padTrigger(int axis) { return {InputKind::PadTrigger, axis}; }
constexpr Input padStick(int xAxis) { return {InputKind::PadStick, xAxis}; }
constexpr Input touching(int gesture) { return {InputKind::TouchGesture, gesture}; }
// A pad's line of the help names its inputs by the pad's own names.
constexpr const char* kByName = "by name";
// The code indexes the name tables unchecked, so it must come from a pad row of the table below. A
// stick is named by the entry of its x axis. Kinds that are not a pad's give an empty string.
std::string padInputName(Input input) {
  switch (input.kind) {
    case InputKind::PadButton: return platform::kPadButtonNames[input.code].name;
    case InputKind::PadTrigger:
    case InputKind::PadStick: return platform::kPadAxisNames[input.code].name;
    default: return "";
  }
}
// The page's buttons, numbered in their order; the page sends a button's row.
constexpr Binding pageButton(int place, Action action, const char* label, const char* text) {
  // The help words stay null, so a page button never starts a help line, and needs stays Nothing,
  // so it exists whatever the platform offers.
  return {.input = {InputKind::PageButton, place}, .action = action, .label = label, .buttonText = text};
}

// A row's position is its number: bindingRow returns it and kRowsOf keeps it as a bit. Inserting
// or moving a row renumbers the ones after it, so new rows go at the end. An input listed twice
// would be found only at its first row.
constexpr Binding kBindings[] = {
    // Keyboard and mouse
    {pressing(key::W), Action::MoveForward, "W A S D, arrows", "move"},
    {pressing(key::A), Action::MoveLeft},
    {pressing(key::S), Action::MoveBack},
    {pressing(key::D), Action::MoveRight},
    {pressing(key::Up), Action::MoveForward},
    {pressing(key::Left), Action::MoveLeft},
    {pressing(key::Down), Action::MoveBack},
    {pressing(key::Right), Action::MoveRight},
    {pressing(key::Space), Action::MoveUp, "Space, Control", "move up, down"},
    {pressing(key::Control), Action::MoveDown},
    {{InputKind::MouseMotion}, Action::Look, "Mouse", "look around"},
    {{InputKind::MouseWheel}, Action::MoveAlongView, "Wheel", "move along the view"},
    {clicking(0), Action::PlaceOrTakePizza, "Left click", "place or take a pizza"},
    {clicking(1), Action::OpenOrCloseDoor, "Right click", "open or close a door"},
    {pressing(key::T), Action::OpenOrCloseEveryDoor, "T", "open or close every door"},
    {pressing(key::R), Action::TakeEveryPizza, "R", "take every pizza away"},
    {pressing(key::L), Action::LogCamera, "L", "log the camera"},
    {pressing(key::P), Action::PauseAnts, "P", "pause the ants"},
    {pressing(key::F1), Action::ToggleHelp, "F1", "this help"},
    {pressing(key::F2), Action::CycleScentView, "F2", "scent: map, cloud, off"},
    {pressing(key::F3), Action::ToggleStatistics, "F3", "frame statistics"},
    {pressing(key::F11), Action::ToggleFullScreen, "F11", "full screen or window", Needs::FullScreen},
    {pressing(key::F12), Action::SaveScreenshot, "F12", "save a screenshot", Needs::Screenshots},
    {pressing(key::Escape), Action::Quit, "Escape", "quit"},
    // Gamepad: its lines name their inputs as the pad's names have them (platform/input_names.h)
    {padStick(pad::LeftX), Action::Move, kByName, "move"},
    {padStick(pad::RightX), Action::Look, kByName, "look around"},
    {padButton(pad::RightShoulder), Action::MoveUp, kByName, "move up, down"},
    {padButton(pad::LeftShoulder), Action::MoveDown},
    {padTrigger(pad::RightTrigger), Action::PlaceOrTakePizza, kByName, "place or take a pizza"},
    {padTrigger(pad::LeftTrigger), Action::OpenOrCloseDoor, kByName, "open or close a door"},
    {padButton(pad::Y), Action::OpenOrCloseEveryDoor, kByName, "open or close every door"},
    {padButton(pad::X), Action::TakeEveryPizza, kByName, "take every pizza away"},
    {padButton(pad::Start), Action::PauseAnts, kByName, "pause the ants"},
    {padButton(pad::Back), Action::ToggleHelp, kByName, "this help"},
    {padButton(pad::DpadUp), Action::CycleScentView, kByName, "scent: map, cloud, off"},
    {padButton(pad::DpadDown), Action::ToggleStatistics, kByName, "frame statistics"},
    // Touch: the gestures, then the page's buttons
    {touching(gesture::Stick), Action::Move, "Left thumb", "move"},
    {touching(gesture::Drag), Action::Look, "Drag", "look around"},
    {touching(gesture::Tap), Action::PlaceOrTakePizza, "Tap", "place or take a pizza"},
    {touching(gesture::Hold), Action::OpenOrCloseDoor, "Hold", "open or close a door"},
    pageButton(0, Action::MoveUp, "Move up", "Up"),
    pageButton(1, Action::MoveDown, "Move down", "Down"),
    pageButton(2, Action::OpenOrCloseEveryDoor, "Open or close every door", "Every door"),
    pageButton(3, Action::TakeEveryPizza, "Remove all pizzas", "Remove all"),
    pageButton(4, Action::PauseAnts, "Pause the ants", "Pause"),
    pageButton(5, Action::ToggleHelp, "Show the controls", "Controls"),  // not "Help": the page has its own Help link
    pageButton(6, Action::CycleScentView, "Scent view", "Scent"),
    // The options, on every device: after the rows above, whose numbers the page's buttons and
    // the saved replays carry.
    {pressing(key::O), Action::ToggleOptions, "O", "options"},
    {padButton(pad::Guide), Action::ToggleOptions, kByName, "options"},
    pageButton(7, Action::ToggleOptions, "Options", "Options"),
    // The way back for a player lost outside the kitchen.
    {pressing(key::Home), Action::ResetView, "Home", "back to the start view"},
    {padButton(pad::RightStick), Action::ResetView, "Right stick press", "back to the start view"},
    pageButton(8, Action::ResetView, "Back to the start view", "Start view"),
};
constexpr int kRows = static_cast<int>(std::size(kBindings));
// Each row needs its own bit of a uint64_t, and shifting by 64 or more is undefined.
static_assert(kRows <= kMaxBindings);

// Built at compile time by turning the table around, from action to rows. MoveForward sits in rows
// 0 (W) and 4 (Up), so its mask is 1 + 16 = 17.
constexpr std::array<uint64_t, kActionCount> kRowsOf = [] {
  std::array<uint64_t, kActionCount> rows{};
  // The one must be 64 bits wide before the shift: a plain int would overflow for the later rows.
  for (int row = 0; row < kRows; ++row) rows[static_cast<int>(kBindings[row].action)] |= uint64_t{1} << row;
  return rows;
}();

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const Binding> bindingTable() { return kBindings; }

// Kind and code must both match, and the first matching row wins.
int bindingRow(Input input) {
  for (int row = 0; row < kRows; ++row)
    if (kBindings[row].input == input) return row;
  return -1;
}

int bindingRow(platform::Source source, int code) {
  if (source != platform::Source::PageButton) return bindingRow({inputKindOf(source), code});
  // Here the code is already a row, so it is checked rather than searched for. Row 40 is the
  // page's "Up" and comes back as 40; row 7 is the Right arrow key, so a page press carrying 7
  // gives -1. The range test comes first because the code indexes the table.
  return code >= 0 && code < kRows && kBindings[code].input.kind == InputKind::PageButton ? code : -1;
}

uint64_t bindingRowsOf(Action action) { return kRowsOf[static_cast<int>(action)]; }

bool handlesKey(int key, PlatformOffers offers) {
  const int row = bindingRow({InputKind::Key, key});
  // An unbound key gives row -1, which must be ruled out before the table is indexed. F11 is
  // bound, yet the answer is false where the platform offers no full screen.
  return row >= 0 && exists(kBindings[row], offers);
}

// The first row of the action that has a need decides, so rows of one action should not carry
// different needs.
Needs needsOf(Action action) {
  for (const Binding& binding : kBindings)
    if (binding.action == action && binding.needs != Needs::Nothing) return binding.needs;
  return Needs::Nothing;
}

const char* pageButtonText(Action action) {
  for (const Binding& binding : kBindings)
    if (binding.action == action && binding.input.kind == InputKind::PageButton) return binding.buttonText;
  return "";
}

// Only a row that starts a help line counts. On the keyboard MoveUp gives "Space, Control", while
// MoveDown gives "" because its row shares that line and has no words of its own.
const char* helpInputsOf(Action action, Device device) {
  for (int row = 0; row < kRows; ++row)
    if (kBindings[row].action == action && kBindings[row].helpInputs && deviceOf(kBindings[row].input.kind) == device)
      return helpWordsOf(row);
  return "";
}

const char* helpWordsOf(int row) {
  // This compares pointers, not text: a row must use kByName itself, since an equal string written
  // out elsewhere need not match. A row that starts no line gives back its null here.
  if (kBindings[row].helpInputs != kByName) return kBindings[row].helpInputs;
  // Made once: the names of the line's inputs (its row and the rows after it without words of
  // their own), each with a capital, ", " between them.
  static const auto words = [] {
    // One fixed slot a row, filled on the first call that needs it and kept until the program
    // ends, so callers may hold the returned pointer. Slots of rows without kByName stay empty and
    // are not handed out.
    std::array<std::array<char, 40>, kRows> made{};
    for (int first = 0; first < kRows; ++first) {
      if (kBindings[first].helpInputs != kByName) continue;
      std::string text;
      const Device device = deviceOf(kBindings[first].input.kind);
      // The first row is taken although it has words (the marker); after it, only rows without
      // words continue the line. Row 26 (right shoulder) takes in row 27 (left shoulder) and stops
      // at row 28, which starts its own line.
      for (int r = first; r < kRows && (r == first || !kBindings[r].helpInputs); ++r) {
        // The pad's options row is followed by a page button, which also has no help words.
        // Without this check that button would join the line as an empty name after a stray ", ".
        if (deviceOf(kBindings[r].input.kind) != device) break;
        std::string name = padInputName(kBindings[r].input);
        // toupper is undefined for negative values, which a plain char may hold, hence the cast
        // through unsigned char.
        if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        text.append(text.empty() ? "" : ", ").append(name);
      }
      // A line longer than 39 characters is cut, with room kept for the closing zero.
      std::snprintf(made[first].data(), made[first].size(), "%s", text.c_str());
    }
    return made;
  }();
  return words[row].data();
}
