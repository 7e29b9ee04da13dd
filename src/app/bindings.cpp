// The bindings table.
#include "app/bindings.h"

#include "platform/keys.h"

namespace {

namespace key = platform::key;
constexpr Input pressing(int code) { return {InputKind::Key, code}; }
constexpr Input clicking(int button) { return {InputKind::MouseButton, button}; }

// Keys that share an action keep separate rows, so W and Up can each be tracked by row number.
// Rows with no help text fall under the line above: A, S, D and the arrows are covered by W's.
constexpr Binding kBindings[] = {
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
};
// Held rows live in a uint64_t, row n as 1 << n, so row 63 is the last that fits; a shift by 64
// would be undefined.
static_assert(std::size(kBindings) <= kMaxBindings);

}  // namespace

std::span<const Binding> bindingTable() { return kBindings; }

// Kind and code must both match, so mouse button 0 never finds the motion or wheel row, whose
// codes also default to 0. The first match wins, so a repeated input would leave its later row
// unreachable.
int bindingRow(Input input) {
  for (int row = 0; row < static_cast<int>(std::size(kBindings)); ++row)
    if (kBindings[row].input == input) return row;
  return -1;
}

bool handlesKey(int key, PlatformOffers offers) {
  const int row = bindingRow({InputKind::Key, key});
  // The row test comes first because -1 would index before the table. F12, for example, is bound
  // but yields false where screenshots are not offered.
  return row >= 0 && exists(kBindings[row], offers);
}

const char* helpInputsOf(Action action) {
  // Rows without help text are passed over: MoveForward gives "W A S D, arrows", while MoveLeft,
  // whose two rows have none, gives "".
  for (const Binding& binding : kBindings)
    if (binding.action == action && binding.helpInputs) return binding.helpInputs;
  return "";
}
