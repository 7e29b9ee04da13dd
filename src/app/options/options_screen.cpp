/*
 * Turns the commands and inputs of the open options screen into changes of the settings, and its
 * rows into words. The rows are not stored: optionsRows builds them anew from the page each time,
 * and the focus is an index into them, so their order decides what a command acts on. Accept on a
 * binding row makes the screen wait; optionsInput then takes the new input, or Back through
 * optionsCommand ends the wait. Accept on a reset row has to come twice running. Nothing is saved
 * here: both functions change the caller's settings and return whether they differ.
 */
#include "app/options/options_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/controls/input_names.h"
#include "app/controls/pad_labels.h"

namespace {

int rowCount(SettingsPage page) {
  OptionsRow rows[OptionsScreen::kMaxRows];
  return optionsRows(page, rows);
}

// The clamp keeps a focus beyond the page's rows on the last one; a page has at least its two
// reset rows, so there is one to return.
OptionsRow focused(const OptionsScreen& screen) {
  OptionsRow rows[OptionsScreen::kMaxRows];
  const int count = optionsRows(screen.page, rows);
  return rows[std::clamp(screen.focus, 0, count - 1)];
}

// Fills the notice, cut to fit its 128 bytes. `format` may hold up to four %s, and printf ignores
// the arguments left over. The arguments must not point into the notice itself.
void say(OptionsScreen& screen, const char* format, const char* a = "", const char* b = "", const char* c = "",
         const char* d = "") {
  std::snprintf(screen.notice, sizeof screen.notice, format, a, b, c, d);
}

// One step left (-1) or right (+1) onto the step's grid: from the default 58.31 degrees one step
// up is 59, one down 58. The small margin keeps a value that is on the grid but for its float
// rounding (0.3 / 0.1) from standing still.
float stepped(const SettingRow& row, float value, int direction) {
  constexpr float kMargin = 1e-3f;
  const float steps = value / row.step;
  // For 0.3 in steps of 0.1, up is floor(4.001) = 4 and down is ceil(1.999) = 2. Had the division
  // given 2.9999998, a plain floor of 3.9999998 would stay at 3; the margin carries it to 4.
  const float next = direction > 0 ? std::floor(steps + 1 + kMargin) : std::ceil(steps - 1 - kMargin);
  // Thirteen steps of 0.1 are 1.3 as a person writes it: counted in the steps of a unit (10), not
  // multiplied by the step's float (which gives 1.3000001, and the settings file would say so).
  const double perUnit = std::round(1.0 / row.step);
  // A step of 0.1 has 10 to the unit, and 10 * 0.1 is 1 within the tolerance, so 13 steps are 13 /
  // 10. A step of 5 rounds to 0 per unit, fails the test and is multiplied instead.
  const double onGrid = std::abs(perUnit * row.step - 1) < 1e-6 ? next / perUnit : next * row.step;
  // Clamping comes last, so a limit off the grid can still be reached: with a max of 1.25, a step
  // up from 1.2 stops at 1.25 and the next one down returns to 1.2.
  return std::clamp(static_cast<float>(onGrid), row.min, row.max);
}

}  // namespace

void optionsLine(const OptionsScreen& screen, const Settings& settings, const OptionsRow& row, bool focused,
                 OptionsLine& line, platform::gamepad::PadFamily family) {
  line.focused = focused;
  line.value[0] = '\0';
  switch (row.kind) {
    case OptionsRowKind::Setting:
      line.label = row.setting->label;
      if (row.setting->number)
        std::snprintf(line.value, sizeof line.value, row.setting->format,
                      static_cast<double>(settings.*row.setting->number));
      else
        std::snprintf(line.value, sizeof line.value, "%s",
                      settings.*row.setting->flag ? row.setting->on : row.setting->off);
      return;
    case OptionsRowKind::Binding: {
      line.label = actionLabel(row.action);
      Device device = Device::KeyboardMouse;
      bindingDevice(screen.page, device);
      if (focused && screen.waitingForInput) {
        std::snprintf(line.value, sizeof line.value, "%s", kPressTheNewInput);
        return;
      }
      InputNameList names(line.value);
      for (const BoundInput& bound : settings.bindings) {
        if (bound.action != row.action || deviceOf(bound.input.kind) != device) continue;
        if (device == Device::Gamepad && family != platform::gamepad::PadFamily::Unknown)
          names.add(padLabel(bound.input, family));
        else
          names.add(bound.input);
      }
      if (names.empty()) std::snprintf(line.value, sizeof line.value, "none");
      return;
    }
    case OptionsRowKind::ResetPage: line.label = "Reset this page"; return;
    case OptionsRowKind::ResetAll: line.label = "Reset everything"; return;
  }
}

// Both strings are literals, so the pointers stay valid after the return. `select` also starts a
// sentence in optionsCommand, which makes "Press A again to reset" of it.
HandsWords handsWords(Device device, platform::gamepad::PadFamily family) {
  using platform::gamepad::PadFamily;
  switch (device) {
    case Device::Gamepad:
      switch (family) {
        case PadFamily::PlayStation:
          return {"Press Cross", "D-pad: choose and change   Cross: select   L1, R1: page   Circle: back"};
        case PadFamily::Nintendo: return {"Press A", "D-pad: choose and change   A: select   L, R: page   B: back"};
        case PadFamily::Xbox:
        case PadFamily::Unknown: break;
      }
      return {"Press A", "D-pad: choose and change   A: select   LB, RB: page   B: back"};
    case Device::Touch: return {"Tap", "Tap a row to select it, drag a number to change it, tap a page's name"};
    case Device::KeyboardMouse: break;
  }
  return {"Press Enter", "Arrows: choose and change   Enter: select   Tab: page   Backspace: back"};
}

const char* rowDescription(const OptionsRow& row, SettingsPage page) {
  switch (row.kind) {
    case OptionsRowKind::Setting: return row.setting->description;
    case OptionsRowKind::Binding:
      return page == SettingsPage::Keys ? "Select, then press the new key or mouse button for this action."
                                        : "Select, then press the new pad button for this action.";
    case OptionsRowKind::ResetPage: return "Every setting of this page back to the game's own (asks first).";
    case OptionsRowKind::ResetAll: return "Every setting and input of every page back to the game's own (asks first).";
  }
  return "";
}

const char* pageTitle(SettingsPage page) {
  switch (page) {
    case SettingsPage::Look: return "Look";
    case SettingsPage::View: return "View";
    case SettingsPage::Pads: return "Pads";
    case SettingsPage::Keys: return "Keys and mouse";
    case SettingsPage::PadButtons: return "Pad buttons";
  }
  return "";
}

// The caller provides the room, and nothing here checks it: with kMaxRows at 24, a page can have
// 22 rows of its own before the two resets.
int optionsRows(SettingsPage page, std::span<OptionsRow> rows) {
  int count = 0;
  Device device;
  if (bindingDevice(page, device)) {
    // Runs up to and including Quit, so an action placed after it in the enum would get no row;
    // values without a name are passed over.
    for (int a = 0; a <= static_cast<int>(Action::Quit); ++a)
      if (actionName(static_cast<Action>(a)))
        rows[count++] = {.kind = OptionsRowKind::Binding, .action = static_cast<Action>(a)};
  } else {
    for (const SettingRow& row : settingsTable())
      if (row.page == page) rows[count++] = {.kind = OptionsRowKind::Setting, .setting = &row};
  }
  rows[count++] = {.kind = OptionsRowKind::ResetPage};
  rows[count++] = {.kind = OptionsRowKind::ResetAll};
  return count;
}

// Page and focus are left as they were, so the screen reopens where it was closed, but a wait or a
// reset question does not carry over.
void openOptions(OptionsScreen& screen) {
  screen.open = true;
  screen.waitingForInput = false;
  screen.askingToReset = false;
  screen.notice[0] = '\0';
}

bool optionsCommand(OptionsScreen& screen, Settings& settings, OptionsCommand command) {
  if (screen.waitingForInput) {
    if (command == OptionsCommand::Back) screen.waitingForInput = false;
    return false;
  }
  const int count = rowCount(screen.page);
  const OptionsRow row = focused(screen);
  // A copy to compare with afterwards: a step at the limit of its range changes nothing, and so
  // returns false.
  const Settings before = settings;
  // A reset asks once: its question holds for the next select of the same row only.
  const bool asked = screen.askingToReset;
  screen.askingToReset = false;
  if (asked) screen.notice[0] = '\0';
  switch (command) {
    case OptionsCommand::Up:
    case OptionsCommand::Down:
      // Going up adds count - 1 instead of taking 1 away, which keeps the remainder from being
      // negative: in 10 rows, up from 0 is 9 % 10 = 9.
      screen.focus = (screen.focus + (command == OptionsCommand::Up ? count - 1 : 1)) % count;
      return false;
    case OptionsCommand::NextPage:
    case OptionsCommand::PreviousPage:
      screen.page = static_cast<SettingsPage>(
          (static_cast<int>(screen.page) + (command == OptionsCommand::NextPage ? 1 : kSettingsPageCount - 1)) %
          kSettingsPageCount);
      screen.focus = 0;
      screen.notice[0] = '\0';
      return false;
    case OptionsCommand::Back: screen.open = false; return false;
    case OptionsCommand::Left:
    case OptionsCommand::Right:
      if (row.kind != OptionsRowKind::Setting) return false;
      if (row.setting->number) {
        float& value = settings.*row.setting->number;
        value = stepped(*row.setting, value, command == OptionsCommand::Right ? 1 : -1);
      } else {
        settings.*row.setting->flag = !(settings.*row.setting->flag);
      }
      break;
    case OptionsCommand::Accept:
      switch (row.kind) {
        case OptionsRowKind::Setting:
          // Only a flag answers to Accept; a number keeps its value and just loses the notice.
          if (row.setting->flag) settings.*row.setting->flag = !(settings.*row.setting->flag);
          break;
        case OptionsRowKind::Binding: screen.waitingForInput = true; break;
        case OptionsRowKind::ResetPage:
        case OptionsRowKind::ResetAll:
          if (!asked) {
            screen.askingToReset = true;
            say(screen, "%s again to reset", handsWords(screen.device, screen.padFamily).select);
            return false;
          }
          if (row.kind == OptionsRowKind::ResetPage) resetPage(settings, screen.page);
          else settings = Settings();
          if (settings == before)
            say(screen, "Nothing to reset: %s", row.kind == OptionsRowKind::ResetPage
                                                   ? "this page has the game's own settings."
                                                   : "every page has the game's own settings.");
          else
            say(screen, "%s", row.kind == OptionsRowKind::ResetPage ? "This page is back to the game's own settings."
                                                                     : "Every page is back to the game's own settings.");
          return !(settings == before);
      }
      break;
  }
  screen.notice[0] = '\0';
  return !(settings == before);
}

// Works out both actions' new lists first and writes them only once nothing can refuse. With W and
// Up on the focused action and F1 on another, pressing F1 gives F1 and Up to the first and W to
// the other.
bool optionsInput(OptionsScreen& screen, Settings& settings, Input input) {
  Device device;
  if (!screen.waitingForInput || !bindingDevice(screen.page, device)) return false;
  if (!isBindable(input.kind) || deviceOf(input.kind) != device) return false;  // still waiting
  // The wait is over before the checks below, so after a refusal the row has to be selected again.
  screen.waitingForInput = false;
  const Action action = focused(screen).action;
  std::vector<Input> mine = inputsOf(settings, action, device);
  if (std::count(mine.begin(), mine.end(), input) > 0) return false;  // it is the action's already
  const bool hadOne = !mine.empty();
  const Input old = hadOne ? mine.front() : input;

  // Whoever had the input, if anyone, and what it keeps.
  const auto other = std::find_if(settings.bindings.begin(), settings.bindings.end(),
                                  [&](const BoundInput& b) { return b.input == input; });
  const bool taken = other != settings.bindings.end() && other->action != action;
  const Action from = taken ? other->action : action;
  std::vector<Input> theirs = taken ? inputsOf(settings, from, device) : std::vector<Input>{};
  // An exchange keeps the other action's number of inputs; with no input to give in return, the
  // other action just loses this one. So `theirs` can be empty below only in the second case.
  if (taken && hadOne) std::replace(theirs.begin(), theirs.end(), input, old);
  if (taken && !hadOne) std::erase(theirs, input);
  const std::string inputText = inputName(input), oldText = inputName(old);
  if (taken && theirs.empty() && mustStayBound(from) && device == Device::KeyboardMouse) {
    say(screen, "%s stays with %s: it is its only key.", inputText.c_str(), actionLabel(from));
    return false;
  }

  if (hadOne)
    mine.front() = input;
  else
    mine.insert(mine.begin(), input);
  if (taken) setInputs(settings, from, device, theirs);
  setInputs(settings, action, device, mine);
  if (taken && hadOne)
    say(screen, "Swapped: %s on %s, %s on %s.", actionLabel(action), inputText.c_str(), actionLabel(from),
        oldText.c_str());
  else if (taken)
    say(screen, "%s moved from %s to %s.", inputText.c_str(), actionLabel(from), actionLabel(action));
  else
    screen.notice[0] = '\0';
  return true;
}
