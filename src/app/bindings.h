#pragma once
// The bindings: which input does what, said once. The input handling, the controls help and the
// web page's list of keys all read this table.
#include <span>

// What the player can ask of the game, whatever the device.
enum class Action {
  // Held, and first (isHeld counts on it): the camera moves while an input of the action is down.
  MoveForward,
  MoveBack,
  MoveLeft,
  MoveRight,
  MoveUp,
  MoveDown,
  // Pointer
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
  Quit,
};

constexpr bool isHeld(Action action) { return action <= Action::MoveDown; }

// Keys and buttons by their platform codes (platform/keys.h; buttons 0 left, 1 right, 2 middle).
enum class InputKind { Key, MouseButton, MouseMotion, MouseWheel };

struct Input {
  InputKind kind;
  int code = 0;
  constexpr bool operator==(const Input&) const = default;
};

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
};

// The table, in the order of the help's lines.
std::span<const Binding> bindingTable();
constexpr int kMaxBindings = 64;  // the held inputs are one bit a row

constexpr bool exists(const Binding& binding, PlatformOffers offers) {
  switch (binding.needs) {
    case Needs::Screenshots: return offers.screenshots;
    case Needs::FullScreen: return offers.fullScreen;
    case Needs::Nothing: break;
  }
  return true;
}

// The row of an input, or -1 when nothing is bound to it.
int bindingRow(Input input);

// Whether the game acts on a key where it runs: the page keeps its own use of the others.
bool handlesKey(int key, PlatformOffers offers);

// The inputs the help names for an action ("F1"), or "" when it has no line.
const char* helpInputsOf(Action action);

// The help's lines where the game runs, in order: `line(inputs, text)` for each.
template <class Line>
void forEachHelpLine(PlatformOffers offers, Line line) {
  for (const Binding& binding : bindingTable())
    if (binding.helpInputs && exists(binding, offers)) line(binding.helpInputs, binding.helpText);
}
