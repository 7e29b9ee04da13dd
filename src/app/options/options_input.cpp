// The devices' presses as the options screen's commands; what they change is handed back.
#include "app/options/options_input.h"

#include <cmath>
#include <string>

#include "app/controls/input_names.h"
#include "app/game.h"
#include "app/options/options_overlay.h"
#include "app/settings/settings.h"
#include "platform/gamepad.h"
#include "platform/keys.h"
#include "platform/touch.h"
#include "platform/window.h"

namespace {

namespace key = platform::key;
namespace pad = platform::gamepad;
using enum OptionsCommand;

struct CommandInput {
  Input input;
  OptionsCommand command;
};
// The screen's own inputs on every device, whatever the bindings: arrows and d-pads move the
// focus and change a value, Enter and A select, Backspace, Escape and B go back, Tab, the page
// keys and the shoulders turn the page. The mouse's right button goes back; its left one works
// where it points (optionsPoint).
constexpr CommandInput kCommands[] = {
    {{InputKind::Key, key::Up}, Up},
    {{InputKind::Key, key::Down}, Down},
    {{InputKind::Key, key::Left}, Left},
    {{InputKind::Key, key::Right}, Right},
    {{InputKind::Key, key::Enter}, Accept},
    {{InputKind::Key, key::Space}, Accept},
    {{InputKind::Key, key::Backspace}, Back},
    {{InputKind::Key, key::Escape}, Back},
    {{InputKind::Key, key::Tab}, NextPage},
    {{InputKind::Key, key::PageDown}, NextPage},
    {{InputKind::Key, key::PageUp}, PreviousPage},
    {{InputKind::MouseButton, 1}, Back},
    {{InputKind::PadButton, pad::DpadUp}, Up},
    {{InputKind::PadButton, pad::DpadDown}, Down},
    {{InputKind::PadButton, pad::DpadLeft}, Left},
    {{InputKind::PadButton, pad::DpadRight}, Right},
    {{InputKind::PadButton, pad::A}, Accept},
    {{InputKind::PadButton, pad::B}, Back},
    {{InputKind::PadButton, pad::RightShoulder}, NextPage},
    {{InputKind::PadButton, pad::LeftShoulder}, PreviousPage},
};

// The footer's words, the first key of each kind of command named: "Arrows" for the four.
struct HintPart {
  OptionsCommand command;
  const char* what;
};
constexpr HintPart kHintParts[] = {{Up, "choose and change"}, {Accept, "select"}, {NextPage, "page"}, {Back, "back"}};

// The first match wins; `command` is left as it was when there is none.
bool commandOf(Input input, OptionsCommand& command) {
  for (const CommandInput& entry : kCommands)
    if (entry.input == input) {
      command = entry.command;
      return true;
    }
  return false;
}

// The window's own actions work over the screen too: full screen, and a screenshot of it.
bool windowAction(const Game& game, Input input, Action& action) {
  // An action counts only if the platform offers what it needs. `action` is written only when the
  // answer is true.
  for (const Action window : {Action::ToggleFullScreen, Action::SaveScreenshot})
    if (boundTo(game.bindings, input, window) && exists(needsOf(window), game.offers)) {
      action = window;
      return true;
    }
  return false;
}

// Runs on opening and on closing, so that nothing held on one side carries on into the other. With
// the finger's id back at -1, the later moves and the lift of a finger still down are ignored by
// optionsTouch.
void letGoOfEverything(Game& game) {
  game.held = HeldInputs{};
  game.touches.cancelAll();
  game.optionsDevices = {};
}

// Expects `open` to be false already; it does the rest of closing and takes back the mouse that
// toggleOptions freed.
void closed(Game& game) {
  letGoOfEverything(game);
  platform::lockMouse();
}

// The way a command from any device reaches the screen. Device and pad family are copied in first,
// so the screen has the current ones when it carries the command out. The command may close the
// screen, and the clean-up for that happens here, so callers that send several must be ready for
// it.
OptionsAnswer command(Game& game, OptionsCommand command) {
  game.optionsScreen.device = game.lastDevice;
  game.optionsScreen.padFamily = game.pads.family;
  OptionsAnswer answer;
  answer.settingsChanged = optionsCommand(game.optionsScreen, game.settings.values, command);
  if (!game.optionsScreen.open) closed(game);
  return answer;
}

constexpr OptionsAnswer kChanged{.settingsChanged = true};

}  // namespace

// Built on the first call and kept, so the returned pointer stays valid; it can't go stale because
// both tables are constant.
const char* optionsKeysHint() {
  static const std::string hint = [] {
    std::string text;
    for (const HintPart& part : kHintParts)
      for (const CommandInput& entry : kCommands) {
        // The order of kCommands picks the key named: Enter rather than Space, Backspace rather
        // than Escape, Tab rather than PageDown.
        if (entry.command != part.command || entry.input.kind != InputKind::Key) continue;
        const bool arrows = part.command == Up && entry.input.code == key::Up;
        text.append(text.empty() ? "" : "   ").append(arrows ? "Arrows" : inputName(entry.input));
        text.append(": ").append(part.what);
        break;
      }
    return text;
  }();
  return hint.c_str();
}

// Merges the answers of several commands: a settings change once seen stays, and the latest window
// action replaces an earlier one.
void OptionsAnswer::add(const OptionsAnswer& later) {
  settingsChanged |= later.settingsChanged;
  if (later.hasWindowAction) {
    hasWindowAction = true;
    windowAction = later.windowAction;
  }
}

void toggleOptions(Game& game) {
  OptionsScreen& screen = game.optionsScreen;
  if (screen.open) {
    screen.open = false;
    closed(game);
    return;
  }
  openOptions(screen);
  screen.device = game.lastDevice;
  letGoOfEverything(game);
  platform::unlockMouse();
}

// The order of the checks matters. A screen waiting for an input gets it first, so even the key
// that toggles the options can be bound; after that the toggle comes before the screen's own
// commands, and those before the window's actions.
OptionsAnswer optionsPress(Game& game, Input input) {
  OptionsScreen& screen = game.optionsScreen;
  Settings& settings = game.settings.values;
  if (screen.waitingForInput) {
    // Escape gives up rather than be bound: it is the quit's key.
    if (input == Input{InputKind::Key, key::Escape}) return command(game, Back);
    // A false result has two meanings, told apart by whether the screen still waits afterwards.
    if (optionsInput(screen, settings, input)) return kChanged;
    if (!screen.waitingForInput) return {};  // taken, refused or the action's own
    // An input of another device than the page's: its commands still go back.
  } else if (boundTo(game.bindings, input, Action::ToggleOptions)) {
    toggleOptions(game);
    return {};
  }
  OptionsCommand what;
  if (commandOf(input, what)) return command(game, what);
  OptionsAnswer answer;
  // Not while waiting: an input the screen did not take must not switch the window or save a
  // picture.
  if (!screen.waitingForInput && windowAction(game, input, answer.windowAction)) answer.hasWindowAction = true;
  return answer;
}

void optionsClaimedKeys(const Game& game, platform::ClaimedKeys& keys) {
  // While an action waits, whichever key comes next may be the one to bind, so all are claimed.
  keys.every = game.optionsScreen.waitingForInput;
  for (const CommandInput& entry : kCommands)
    if (entry.input.kind == InputKind::Key) keys.add(entry.input.code);
  for (int row = 0; row < game.bindings.count; ++row) {
    const BoundRow& bound = game.bindings.rows[row];
    // Only there because windowAction needs somewhere to write; its value is not used.
    Action window;
    if (bound.input.kind == InputKind::Key &&
        (bound.action == Action::ToggleOptions || windowAction(game, bound.input, window)))
      keys.add(bound.input.code);
  }
}

// One step at most a call. A stick tilted at game time 10.0 steps at once, then is due at 10.4,
// 10.52 and so on until it returns to rest or changes direction.
OptionsAnswer optionsSticks(Game& game) {
  OptionsStickRepeat& repeat = game.optionsDevices.stick;
  int held = -1;
  for (const PadAxes& state : game.analog.pads) {
    const float x = state.axes[pad::LeftX], y = state.axes[pad::LeftY];
    const float tilt = OptionsStickRepeat::kTilt;
    // The larger axis decides, and a tie goes to the vertical: x 0.6 with y -0.7 is Up. The first
    // pad tilted far enough is the one followed.
    if (std::fabs(y) >= std::fabs(x) && std::fabs(y) > tilt) held = static_cast<int>(y < 0 ? Up : Down);
    else if (std::fabs(x) > tilt) held = static_cast<int>(x < 0 ? Left : Right);
    if (held >= 0) break;
  }
  if (held != repeat.command) {
    repeat.command = held;
    repeat.next = game.gameTime + OptionsStickRepeat::kFirstRepeatSeconds;
  } else if (held < 0 || game.gameTime < repeat.next) {
    return {};
  } else {
    // Counted from the time the step was due, not from now, so late frames do not slow the repeat.
    repeat.next += OptionsStickRepeat::kRepeatSeconds;
  }
  // A stick just let go gets here too: its return to rest is recorded above, but it makes no step.
  if (held < 0) return {};
  return command(game, static_cast<OptionsCommand>(held));
}

OptionsAnswer optionsPoint(Game& game, float x, float y) {
  OptionsScreen& screen = game.optionsScreen;
  if (screen.waitingForInput) return {};  // the focus stays on the action that waits
  const OptionsSpot spot = optionsSpotAt(*game.smallFont, screen, x, y);
  OptionsAnswer answer;
  // Turns pages one by one through the ordinary command until the one pointed at is reached,
  // collecting what each step changed; it stops if the screen closes on the way.
  if (spot.kind == OptionsSpot::Kind::Page) {
    while (static_cast<int>(screen.page) != spot.index && screen.open) answer.add(command(game, NextPage));
    return answer;
  }
  if (spot.kind != OptionsSpot::Kind::Row) return {};
  OptionsRow rows[OptionsScreen::kMaxRows];
  optionsRows(screen.page, rows);
  // Commands carry no row, so the focus has to move before one is sent.
  screen.focus = spot.index;
  const OptionsRow& row = rows[spot.index];
  // A number has nothing to accept: a point to its left or right side steps it, and side 0 only
  // moves the focus.
  if (!(row.kind == OptionsRowKind::Setting && row.setting->number)) return command(game, Accept);
  if (spot.side != 0) return command(game, spot.side < 0 ? Left : Right);
  return {};
}

// Follows one finger from landing to lift. Moves on a number's row become Left and Right steps,
// and a lift without a drag becomes a point, as a mouse click would be.
OptionsAnswer optionsTouch(Game& game, const platform::Touch& touch) {
  OptionsFinger& finger = game.optionsDevices.finger;
  using platform::TouchPhase;
  if (touch.phase == TouchPhase::Down) {
    if (finger.id >= 0) return {};  // one finger at a time
    const OptionsSpot spot = optionsSpotAt(*game.smallFont, game.optionsScreen, touch.x, touch.y);
    OptionsRow rows[OptionsScreen::kMaxRows];
    optionsRows(game.optionsScreen.page, rows);
    // The kind is tested first because spot.index is a row's index only for a Row, and `setting`
    // is read only for a Setting.
    const bool number = spot.kind == OptionsSpot::Kind::Row && rows[spot.index].kind == OptionsRowKind::Setting &&
                        rows[spot.index].setting->number;
    finger = {.id = touch.id,
              .x = touch.x,
              .y = touch.y,
              .still = touch_gesture::stillUnits(touch.pixelsPerUnit),
              .steppedX = touch.x,
              .onNumber = number};
    // Focused on landing, so the steps of a drag change this row.
    if (number && !game.optionsScreen.waitingForInput) game.optionsScreen.focus = spot.index;
    return {};
  }
  if (touch.id != finger.id) return {};
  OptionsAnswer answer;
  switch (touch.phase) {
    case TouchPhase::Move:
      // Once set it stays set, so a finger that wanders off and comes back does not count as a
      // tap.
      finger.dragged |= std::hypot(touch.x - finger.x, touch.y - finger.y) >= finger.still;
      if (!finger.dragged || !finger.onNumber) return {};
      // steppedX moves by whole steps and keeps the remainder. Landed at 100 and now at 155, the
      // finger makes two steps, steppedX becomes 148, and the 7 units left count towards the next.
      for (; touch.x - finger.steppedX >= OptionsFinger::kDragStep; finger.steppedX += OptionsFinger::kDragStep)
        answer.add(command(game, Right));
      // Turning back is measured from the last step: with steppedX at 148, Left comes at 124 or
      // below.
      for (; finger.steppedX - touch.x >= OptionsFinger::kDragStep; finger.steppedX -= OptionsFinger::kDragStep)
        answer.add(command(game, Left));
      return answer;
    case TouchPhase::Up:
      // Cleared whether or not it was a tap, or the next finger to land would be turned away.
      finger.id = -1;
      if (!finger.dragged) return optionsPoint(game, touch.x, touch.y);
      return {};
    case TouchPhase::Cancel: finger.id = -1; return {};
    case TouchPhase::Down: return {};
  }
  return {};
}
