/*
 * Drives the options screen as plain data, with no window, painter or font: each test builds an
 * OptionsScreen and a Settings, hands both to optionsCommand or optionsInput, and compares them
 * with what is expected. The focusOn helpers open the screen first, then set the page and find the
 * row to focus by searching the rows optionsRows gives, so most tests do not depend on row
 * numbers. The bool the two calls return says whether the settings changed, so it is false for
 * moves, questions and refusals. A rebind takes two calls in order: Accept on a binding row makes
 * the screen wait, and only then does optionsInput take an input. Most checks compare the whole
 * Settings, so a stray change to another value fails too.
 */
#include "app/options/options_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "app/controls/input_names.h"
#include "platform/gamepad.h"
#include "platform/keys.h"

namespace {

namespace key = platform::key;
namespace pad = platform::gamepad;
using Command = OptionsCommand;

constexpr Input keyInput(int code) { return {InputKind::Key, code}; }
constexpr Input padInput(int button) { return {InputKind::PadButton, button}; }

// The vector is made as large as a page can need, optionsRows fills it and returns the count, and
// the resize drops the unused tail. Without that cut, blank rows would be searched and counted as
// real ones.
std::vector<OptionsRow> rowsOf(SettingsPage page) {
  std::vector<OptionsRow> rows(OptionsScreen::kMaxRows);
  rows.resize(optionsRows(page, rows));
  return rows;
}

// The screen open on the page, the focus on the row the test names.
OptionsScreen focusOn(SettingsPage page, const std::function<bool(const OptionsRow&)>& which) {
  OptionsScreen screen;
  openOptions(screen);
  // The page is set after openOptions, which puts the screen on its own first page with the focus
  // at the top.
  screen.page = page;
  const std::vector<OptionsRow> rows = rowsOf(page);
  // When no row matches, find_if gives the end and the focus becomes rows.size(), one past the
  // last row; the check below reports that.
  screen.focus = static_cast<int>(std::find_if(rows.begin(), rows.end(), which) - rows.begin());
  EXPECT_LT(screen.focus, static_cast<int>(rows.size()));
  return screen;
}
// Finds the setting by its saved name and takes the page from its table entry, so a case need not
// say where the setting is shown. The row is matched by address, which works only while
// optionsRows points into the same settingsTable.
OptionsScreen focusOnSetting(const char* key) {
  for (const SettingRow& row : settingsTable())
    if (std::string(row.key) == key) return focusOn(row.page, [&](const OptionsRow& r) { return r.setting == &row; });
  ADD_FAILURE() << "no setting " << key;
  return {};
}
// The page has to be given because an action has a row both on the keys' page and on the pad
// buttons'. The kind is compared too, since an action value alone does not mark a row as a
// binding.
OptionsScreen focusOnAction(SettingsPage page, Action action) {
  return focusOn(page, [&](const OptionsRow& r) { return r.kind == OptionsRowKind::Binding && r.action == action; });
}

// Settings are collected across all pages, so one listed on two pages fails at the insert. Actions
// are paired with their page number, so the same action may appear once on each of the two binding
// pages but not twice on one.
TEST(OptionsScreen, EverySettingAndBindableActionHasOneRow) {
  std::set<const SettingRow*> settings;
  std::set<std::pair<int, int>> actions;
  for (int p = 0; p < kSettingsPageCount; ++p) {
    const SettingsPage page = static_cast<SettingsPage>(p);
    EXPECT_STRNE(pageTitle(page), "");
    const std::vector<OptionsRow> rows = rowsOf(page);
    // An assert and not an expectation, because the next line indexes from the end: with fewer
    // than two rows the unsigned size() - 2 would wrap round to a huge index.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[rows.size() - 2].kind, OptionsRowKind::ResetPage);
    EXPECT_EQ(rows.back().kind, OptionsRowKind::ResetAll);
    for (const OptionsRow& row : rows) {
      if (row.kind == OptionsRowKind::Setting) {
        EXPECT_TRUE(settings.insert(row.setting).second);
      } else if (row.kind == OptionsRowKind::Binding) {
        EXPECT_TRUE(actions.insert({p, static_cast<int>(row.action)}).second);
      }
    }
  }
  // The inserts above rule out duplicates, so equal sizes mean that no entry of the table lacks a
  // row.
  EXPECT_EQ(settings.size(), settingsTable().size());
  int bindable = 0;
  // An action without a name cannot be rebound and is not counted. The loop ends at Action::Quit,
  // so an action added after Quit in the enum would be missed here.
  for (int a = 0; a <= static_cast<int>(Action::Quit); ++a) bindable += actionName(static_cast<Action>(a)) != nullptr;
  EXPECT_EQ(actions.size(), 2u * bindable);  // on the keys' page and on the pad buttons'
}

TEST(OptionsScreen, TheFocusAndThePagesGoRound) {
  Settings settings;
  OptionsScreen screen;
  openOptions(screen);
  const int count = static_cast<int>(rowsOf(SettingsPage::Look).size());
  EXPECT_FALSE(optionsCommand(screen, settings, Command::Up));
  EXPECT_EQ(screen.focus, count - 1);
  EXPECT_FALSE(optionsCommand(screen, settings, Command::Down));
  EXPECT_EQ(screen.focus, 0);
  // Moves the focus off the first row, so that the 0 expected after the page turn shows that
  // turning a page resets it.
  optionsCommand(screen, settings, Command::Down);
  optionsCommand(screen, settings, Command::PreviousPage);
  // Look is the first page, so stepping back from it goes round to the last.
  EXPECT_EQ(screen.page, SettingsPage::PadButtons);
  EXPECT_EQ(screen.focus, 0);
  optionsCommand(screen, settings, Command::NextPage);
  EXPECT_EQ(screen.page, SettingsPage::Look);
  EXPECT_TRUE(screen.open);
  optionsCommand(screen, settings, Command::Back);
  EXPECT_FALSE(screen.open);
  EXPECT_EQ(settings, Settings());
}

// One setting, a command pressed a number of times, and the result as an edit to the defaults. The
// presses and the changes are counted apart because presses at the end of a range must report no
// change.
struct AdjustCase {
  const char* key;
  Command command;
  int times;
  std::function<void(Settings&)> expect;  // on the defaults
  int changes;                            // presses that changed something: none past the end of the range
};

TEST(OptionsScreen, LeftAndRightChangeAValueWithinItsRange) {
  // The touch sensitivity starts at 1.0 and moves by 0.1: 30 presses left reach 0.1 after 9
  // changes and the other 21 do nothing, while going right takes 90 changes to reach 10. The field
  // of view starts at 58.3 and goes to the next whole degree, 59 or 58; 40 presses left make one
  // change to 58 and 18 more down to 40, so 19. A switch has no end: either arrow turns it, so
  // three presses on haptics are three changes and leave it off.
  const AdjustCase cases[] = {
      {"mouse_sensitivity", Command::Right, 1, [](Settings& s) { s.mouseSensitivity = 1.1f; }, 1},
      {"mouse_sensitivity", Command::Right, 3, [](Settings& s) { s.mouseSensitivity = 1.3f; }, 3},
      {"pad_sensitivity", Command::Left, 5, [](Settings& s) { s.padSensitivity = 0.5f; }, 5},
      {"touch_sensitivity", Command::Left, 30, [](Settings& s) { s.touchSensitivity = 0.1f; }, 9},
      {"touch_sensitivity", Command::Right, 200, [](Settings& s) { s.touchSensitivity = 10; }, 90},
      {"field_of_view", Command::Right, 1, [](Settings& s) { s.fieldOfView = 59; }, 1},
      {"field_of_view", Command::Left, 1, [](Settings& s) { s.fieldOfView = 58; }, 1},
      {"field_of_view", Command::Left, 40, [](Settings& s) { s.fieldOfView = 40; }, 19},
      {"pad_move_dead_zone", Command::Left, 1, [](Settings& s) { s.padMoveDeadZone = 0.15f; }, 1},
      {"invert_mouse", Command::Left, 1, [](Settings& s) { s.invertMouse = true; }, 1},
      {"mouse_look", Command::Accept, 1, [](Settings& s) { s.steadyMouseLook = true; }, 1},
      {"haptics", Command::Right, 3, [](Settings& s) { s.haptics = false; }, 3},
  };
  for (const AdjustCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " x" + std::to_string(c.times));
    OptionsScreen screen = focusOnSetting(c.key);
    Settings settings, expected;
    c.expect(expected);
    int changes = 0;
    for (int i = 0; i < c.times; ++i) changes += optionsCommand(screen, settings, c.command);
    // Exactly the decimal a person writes (1.3, not 1.3000001), and nothing else moved.
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(changes, c.changes);
  }
}

// The expected settings start as a copy of those left by before, so expect describes only what the
// rebind itself does.
struct RebindCase {
  const char* name;
  SettingsPage page;
  Action action;
  std::vector<Input> presses;             // while the screen waits
  std::function<void(Settings&)> before;  // on the defaults, before the screen opens
  std::function<void(Settings&)> expect;  // on those settings
  const char* notice;
  bool changes = true;  // what the last press returns
};

TEST(OptionsScreen, ARebindSwapsAnInputAlreadyBoundAndSaysSo) {
  const auto nothing = [](Settings&) {};
  // Gives an edit that replaces an action's whole list of keys and mouse buttons. It captures by
  // copy because the edit runs long after this call's parameters are gone.
  const auto bindKeys = [](Action action, std::vector<Input> inputs) {
    return [=](Settings& s) { setInputs(s, action, Device::KeyboardMouse, inputs); };
  };
  const RebindCase cases[] = {
      {"a free key",
       SettingsPage::Keys,
       Action::PauseAnts,
       {keyInput('K')},
       nothing,
       bindKeys(Action::PauseAnts, {keyInput('K')}),
       ""},
      {"a key of another action swaps",
       SettingsPage::Keys,
       Action::PauseAnts,
       {keyInput('R')},
       nothing,
       [](Settings& s) {
         // Pause the ants had P and takes R, so the action that had R receives P in exchange.
         setInputs(s, Action::TakeEveryPizza, Device::KeyboardMouse, std::vector{keyInput('P')});
         setInputs(s, Action::PauseAnts, Device::KeyboardMouse, std::vector{keyInput('R')});
       },
       "Swapped: Pause the ants on R, Take every pizza away on P."},
      {"the first of two inputs is replaced",
       SettingsPage::Keys,
       Action::MoveForward,
       {keyInput('I')},
       nothing,
       bindKeys(Action::MoveForward, {keyInput('I'), keyInput(key::Up)}),
       ""},
      {"a mouse button on the keys' page",
       SettingsPage::Keys,
       Action::LogCamera,
       {{InputKind::MouseButton, 3}},
       nothing,
       bindKeys(Action::LogCamera, {{InputKind::MouseButton, 3}}),
       ""},
      {"other devices' inputs are not taken",
       SettingsPage::PadButtons,
       Action::LogCamera,
       {keyInput('W'), {InputKind::MouseButton, 0}, padInput(pad::A)},
       nothing,
       [](Settings& s) { setInputs(s, Action::LogCamera, Device::Gamepad, std::vector{padInput(pad::A)}); },
       ""},
      {"an action without an input takes one from another",
       SettingsPage::PadButtons,
       Action::LogCamera,
       {padInput(pad::Y)},
       nothing,
       [](Settings& s) {
         // Log the camera has no pad button to give in exchange, so the other action is left with
         // none, and the notice says the button moved rather than swapped.
         setInputs(s, Action::OpenOrCloseEveryDoor, Device::Gamepad, std::vector<Input>{});
         setInputs(s, Action::LogCamera, Device::Gamepad, std::vector{padInput(pad::Y)});
       },
       "Pad Y moved from Open or close every door to Log the camera."},
      {"the quit key is never left unbound",
       SettingsPage::Keys,
       Action::LogCamera,
       {keyInput(key::Escape)},
       bindKeys(Action::LogCamera, {}),
       nothing,
       "Escape stays with Quit: it is its only key.",
       false},
      {"the quit key swaps like any other",
       SettingsPage::Keys,
       Action::LogCamera,
       {keyInput(key::Escape)},
       nothing,
       [](Settings& s) {
         // Here Log the camera still has its L to give, so Quit keeps a key and the swap is
         // allowed. In the case before, its list was emptied first, and the same press is refused.
         setInputs(s, Action::Quit, Device::KeyboardMouse, std::vector{keyInput('L')});
         setInputs(s, Action::LogCamera, Device::KeyboardMouse, std::vector{keyInput(key::Escape)});
       },
       "Swapped: Log the camera on Escape, Quit on L."},
      {"the action's own input changes nothing",
       SettingsPage::Keys,
       Action::MoveForward,
       {keyInput(key::Up)},
       nothing,
       nothing,
       "",
       false},
  };
  for (const RebindCase& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    c.before(settings);
    Settings expected = settings;
    c.expect(expected);
    OptionsScreen screen = focusOnAction(c.page, c.action);
    // Accept on a binding row only starts the wait, so it reports no change.
    EXPECT_FALSE(optionsCommand(screen, settings, Command::Accept));
    EXPECT_TRUE(screen.waitingForInput);
    // While it waits, the arrows are not for the screen.
    const OptionsScreen waiting = screen;
    EXPECT_FALSE(optionsCommand(screen, settings, Command::Down));
    EXPECT_EQ(screen.focus, waiting.focus);
    bool changed = false;
    // Only the last press's result is kept. Where other devices' inputs come first, as W and a
    // mouse button do on the pad's page, they must leave the screen waiting, or the pad button
    // after them would not be taken.
    for (const Input& input : c.presses) changed = optionsInput(screen, settings, input);
    EXPECT_FALSE(screen.waitingForInput);
    EXPECT_EQ(changed, c.changes);
    EXPECT_EQ(settings, expected);
    EXPECT_STREQ(screen.notice, c.notice);
    EXPECT_FALSE(optionsInput(screen, settings, keyInput('Z')));  // nothing awaited any more
  }
}

// Back undoes one level at a time: the first ends the wait and leaves the screen open, the second
// closes it. The Q pressed between them must not be bound to Quit, since nothing is awaited any
// more.
TEST(OptionsScreen, BackGivesUpARebindAndThenCloses) {
  Settings settings;
  OptionsScreen screen = focusOnAction(SettingsPage::Keys, Action::Quit);
  optionsCommand(screen, settings, Command::Accept);
  EXPECT_FALSE(optionsCommand(screen, settings, Command::Back));
  EXPECT_FALSE(screen.waitingForInput);
  EXPECT_TRUE(screen.open);
  EXPECT_FALSE(optionsInput(screen, settings, keyInput('Q')));
  EXPECT_EQ(settings, Settings());
  optionsCommand(screen, settings, Command::Back);
  EXPECT_FALSE(screen.open);
}

// The four changes are spread over several pages, and only the PauseAnts key belongs to the Keys
// page. Resetting that page must therefore bring back P and leave the other three, the same
// action's pad button among them, for the full reset.
TEST(OptionsScreen, ResetAPageOrEverything) {
  Settings changed;
  changed.mouseSensitivity = 3;
  changed.haptics = false;
  setInputs(changed, Action::PauseAnts, Device::KeyboardMouse, std::vector{keyInput('K')});
  setInputs(changed, Action::PauseAnts, Device::Gamepad, std::vector{padInput(pad::A)});

  // Each reset asks once, then resets and says what it did; a move away forgets the question.
  Settings settings = changed;
  OptionsScreen screen =
      focusOn(SettingsPage::Keys, [](const OptionsRow& r) { return r.kind == OptionsRowKind::ResetPage; });
  EXPECT_FALSE(optionsCommand(screen, settings, Command::Accept));
  EXPECT_STREQ(screen.notice, "Press Enter again to reset");
  EXPECT_EQ(settings, changed) << "nothing reset yet";
  EXPECT_TRUE(optionsCommand(screen, settings, Command::Accept));
  EXPECT_STREQ(screen.notice, "This page is back to the game's own settings.");
  Settings expected = changed;
  setInputs(expected, Action::PauseAnts, Device::KeyboardMouse, std::vector{keyInput('P')});
  EXPECT_EQ(settings, expected);

  // A new screen, but the same settings, so the changes that outlived the page's reset are what
  // this one has to clear.
  screen = focusOn(SettingsPage::Pads, [](const OptionsRow& r) { return r.kind == OptionsRowKind::ResetAll; });
  EXPECT_FALSE(optionsCommand(screen, settings, Command::Accept));
  // Reset everything is the last row, so Up and Down leave it and return to it. The focus ends
  // where it was, yet the question must be asked anew.
  EXPECT_FALSE(optionsCommand(screen, settings, Command::Up));
  EXPECT_FALSE(optionsCommand(screen, settings, Command::Down));
  EXPECT_STREQ(screen.notice, "") << "the question is gone with the focus";
  EXPECT_FALSE(optionsCommand(screen, settings, Command::Accept)) << "and is asked again";
  EXPECT_TRUE(optionsCommand(screen, settings, Command::Accept));
  EXPECT_STREQ(screen.notice, "Every page is back to the game's own settings.");
  EXPECT_EQ(settings, Settings());
  // Both presses return false for different reasons: the first only asks, the second goes ahead
  // and finds the settings already at their defaults.
  EXPECT_FALSE(optionsCommand(screen, settings, Command::Accept));
  EXPECT_FALSE(optionsCommand(screen, settings, Command::Accept));  // nothing left to reset
  EXPECT_STREQ(screen.notice, "Nothing to reset: every page has the game's own settings.");
}

}  // namespace

namespace {

// Writes each row as one string, "> " before the focused one and " | " before a value. The reset
// rows have an empty value and so show their label alone.
std::vector<std::string> linesOf(const OptionsScreen& screen, const Settings& settings) {
  std::vector<std::string> lines;
  int i = 0;
  for (const OptionsRow& row : rowsOf(screen.page)) {
    OptionsLine line;
    optionsLine(screen, settings, row, i == screen.focus, line);
    lines.push_back(std::string(line.focused ? "> " : "") + line.label + (line.value[0] ? " | " : "") + line.value);
    ++i;
  }
  return lines;
}

TEST(OptionsScreen, TheLinesShowTheValuesInForce) {
  Settings settings;
  settings.padSensitivity = 2.5f;
  settings.steadyMouseLook = true;
  OptionsScreen screen = focusOnSetting("pad_sensitivity");
  EXPECT_EQ(linesOf(screen, settings),
            (std::vector<std::string>{"Mouse sensitivity | 1.0x", "Invert mouse look | off", "Mouse look | steady",
                                      "> Pad sensitivity | 2.5x", "Invert pad look | off", "Touch sensitivity | 1.0x",
                                      "Invert touch look | off", "Reset this page", "Reset everything"}));
  // Only the page is changed, so the focus stays at row 3 and the first line carries no "> ".
  screen.page = SettingsPage::View;
  EXPECT_EQ(linesOf(screen, settings)[0], "Field of view | 58.3 degrees");

  screen = focusOnAction(SettingsPage::Keys, Action::MoveForward);
  // An empty list is a valid binding, shown as "none" further down.
  setInputs(settings, Action::LogCamera, Device::KeyboardMouse, std::vector<Input>{});
  std::vector<std::string> lines = linesOf(screen, settings);
  EXPECT_EQ(lines[0], "> Move forward | W, Up");
  EXPECT_EQ(lines[6], "Place or take a pizza | Mouse left");
  EXPECT_EQ(lines[10], "Log the camera | none");
  // From here the focused row shows the prompt in place of its inputs, although the bindings
  // themselves have not changed.
  optionsCommand(screen, settings, Command::Accept);
  EXPECT_EQ(linesOf(screen, settings)[0], std::string("> Move forward | ") + kPressTheNewInput);
  screen = focusOnAction(SettingsPage::PadButtons, Action::PlaceOrTakePizza);
  EXPECT_EQ(linesOf(screen, settings)[6], "> Place or take a pizza | Pad right trigger");
}

}  // namespace
