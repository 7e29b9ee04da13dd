#pragma once
// Room app/controls/: what each input does (this table), the inputs' names, the actions' curves
// and the touch gestures. Nothing here knows the Game.
// The bindings: which input does what, said once. The input handling, the controls help, the web
// page's list of keys and its on-screen buttons all read this table.
#include <cstdint>
#include <iterator>
#include <span>

#include "platform/input_event.h"

// What the player can ask of the game, whatever the device.
enum class Action {
  // Held, and first (isHeld counts on it): the camera moves while an input of the action is down.
  MoveForward,
  MoveBack,
  MoveLeft,
  MoveRight,
  MoveUp,
  MoveDown,
  // Analog and pointer
  Move,  // a stick's tilt: x to the side, z along the view (app/actions.h)
  Look,
  MoveAlongView,
  // Once per press
  PlaceOrTakePizza,
  OpenOrCloseDoor,
  OpenOrCloseEveryDoor,
  TakeEveryPizza,
  LogCamera,
  PauseAnts,
  ToggleHelp,
  CycleScentView,
  ToggleStatistics,
  ToggleFullScreen,
  SaveScreenshot,
  ToggleOptions,
  ResetView,  // the camera back where and as it started
  Quit,
};
constexpr int kActionCount = static_cast<int>(Action::Quit) + 1;

constexpr bool isHeld(Action action) { return action <= Action::MoveDown; }

// Keys and buttons by their platform codes: keys platform/keys.h; mouse buttons 0 left, 1 right,
// 2 middle; pad buttons, triggers (their axis) and sticks (their x axis) platform/gamepad.h; a page
// button its place among the page's buttons (the page itself sends its row); a touch gesture below.
// The first four are the platform's sources of presses (platform::Source), in its order.
enum class InputKind {
  Key,
  MouseButton,
  PadButton,
  PageButton,
  MouseMotion,
  MouseWheel,
  PadTrigger,
  PadStick,
  TouchGesture,
};
constexpr InputKind inputKindOf(platform::Source source) { return static_cast<InputKind>(source); }
static_assert(inputKindOf(platform::Source::PageButton) == InputKind::PageButton);

// What a finger does, as the touch gestures tell it (app/controls/touch_gestures.h).
namespace gesture {
enum : int { Stick, Drag, Tap, Hold };
}  // namespace gesture

struct Input {
  InputKind kind;
  int code = 0;
  constexpr bool operator==(const Input&) const = default;
};

// The device a row belongs to: the help lists the rows of the device played last. The page's
// buttons are the touch player's.
enum class Device { KeyboardMouse, Gamepad, Touch };
constexpr int kDeviceCount = 3;

// By InputKind.
constexpr Device kDeviceOf[] = {Device::KeyboardMouse, Device::KeyboardMouse, Device::Gamepad,
                                Device::Touch,         Device::KeyboardMouse, Device::KeyboardMouse,
                                Device::Gamepad,       Device::Gamepad,       Device::Touch};
static_assert(std::size(kDeviceOf) == static_cast<size_t>(InputKind::TouchGesture) + 1);
constexpr Device deviceOf(InputKind kind) { return kDeviceOf[static_cast<int>(kind)]; }

// What the platform the game runs on offers; a binding that needs more does not exist there.
struct PlatformOffers {
  bool screenshots = false;
  bool fullScreen = false;  // a window the game itself takes to full screen and back
};
enum class Needs { Nothing, Screenshots, FullScreen };

struct Binding {
  Input input;
  Action action;
  // The controls help's line: the inputs it names and what they do. A row without one belongs
  // to the line of the row above.
  const char* helpInputs = nullptr;
  const char* helpText = nullptr;
  Needs needs = Needs::Nothing;
  const char* label = nullptr;  // a page button's aria-label, naming its action
  const char* buttonText = nullptr;  // and the few words it shows (part of the label, or its whole)
};

// The table, in the order of the help's lines, device by device.
std::span<const Binding> bindingTable();
constexpr int kMaxBindings = 64;  // the held inputs are one bit a row

constexpr bool exists(Needs needs, PlatformOffers offers) {
  switch (needs) {
    case Needs::Screenshots: return offers.screenshots;
    case Needs::FullScreen: return offers.fullScreen;
    case Needs::Nothing: break;
  }
  return true;
}
constexpr bool exists(const Binding& binding, PlatformOffers offers) { return exists(binding.needs, offers); }

// The row of an input, or -1 when nothing is bound to it.
int bindingRow(Input input);
// The row a press or a release of a platform source names: the page's buttons send their row.
int bindingRow(platform::Source source, int code);

// The rows of an action, one bit each.
uint64_t bindingRowsOf(Action action);

// Whether the game acts on a key where it runs: the page keeps its own use of the others.
bool handlesKey(int key, PlatformOffers offers);
// What an action needs of the platform, by its rows.
Needs needsOf(Action action);

// The inputs the help names for an action on a device ("F1"), or "" when it has no line there.
const char* helpInputsOf(Action action, Device device = Device::KeyboardMouse);
// The words of the help line a row starts: the table's, or the names of its pad's inputs.
const char* helpWordsOf(int row);

// The help's lines of a device where the game runs, in order: `line(inputs, text)` for each.
template <class Line>
void forEachHelpLine(Device device, PlatformOffers offers, Line line) {
  const std::span<const Binding> table = bindingTable();
  for (int row = 0; row < static_cast<int>(table.size()); ++row)
    if (table[row].helpInputs && deviceOf(table[row].input.kind) == device && exists(table[row], offers))
      line(helpWordsOf(row), table[row].helpText);
}
// The same with the row that starts each line: `line(row, binding)`.
template <class Line>
void forEachHelpRow(Device device, PlatformOffers offers, Line line) {
  const std::span<const Binding> table = bindingTable();
  for (int row = 0; row < static_cast<int>(table.size()); ++row)
    if (table[row].helpInputs && deviceOf(table[row].input.kind) == device && exists(table[row], offers))
      line(row, table[row]);
}
// The keyboard's and the mouse's.
template <class Line>
void forEachHelpLine(PlatformOffers offers, Line line) {
  forEachHelpLine(Device::KeyboardMouse, offers, line);
}

// The words the page's button of an action shows, or "" when it has none.
const char* pageButtonText(Action action);

// The page's on-screen buttons, in the table's order: `button(row, binding)` for each.
template <class Button>
void forEachPageButton(Button button) {
  const std::span<const Binding> table = bindingTable();
  for (int row = 0; row < static_cast<int>(table.size()); ++row)
    if (table[row].input.kind == InputKind::PageButton) button(row, table[row]);
}
