/*
 * Checks how settings travel between their struct and their text form, and how inputs and actions
 * are named in that text. The tests of reading pass a text through read, then compare the
 * resulting settings, the problem text or the captured log lines with what is expected. A number
 * out of range is clamped and logged, while a malformed value is reported as a problem and leaves
 * its setting alone. Expected bindings are built through rebind, so the reader is held to the
 * result setInputs gives. The name tests cover the vocabulary the binding lines depend on.
 */
#include "app/settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "app/controls/action_curves.h"
#include "app/controls/input_names.h"
#include "platform/gamepad.h"
#include "platform/keys.h"
#include "support/log_capture.h"

namespace {

namespace key = platform::key;
namespace pad = platform::gamepad;

// Passes pointer and length rather than a C string, so a zero byte inside the text reaches the
// reader instead of ending it.
SettingsReading read(const std::string& text) {
  return readSettings({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// The bindings as the settings keep them: device by device, action by action.
bool ordered(const BoundInput& a, const BoundInput& b) {
  // Inputs of one action on one device compare equal here, so is_sorted accepts them in whichever
  // order they are listed.
  return std::pair(deviceOf(a.input.kind), a.action) < std::pair(deviceOf(b.input.kind), b.action);
}

// Binds as the options screen does.
void rebind(Settings& settings, Action action, Device device, std::vector<Input> inputs) {
  ::setInputs(settings, action, device, inputs);
}

TEST(Settings, DefaultsAreTodaysGame) {
  const Settings defaults;
  EXPECT_EQ(defaults.mouseSensitivity, 1.0f);
  EXPECT_EQ(defaults.padSensitivity, 1.0f);
  EXPECT_EQ(defaults.touchSensitivity, 1.0f);
  EXPECT_FALSE(defaults.invertMouse || defaults.invertPad || defaults.invertTouch || defaults.steadyMouseLook);
  EXPECT_EQ(defaults.padMoveDeadZone, stick::kMoveDeadZone);
  EXPECT_EQ(defaults.padLookDeadZone, stick::kLookDeadZone);
  EXPECT_TRUE(defaults.haptics);
  // The projection's own field of view, and the very angle it is built from.
  const float ys = std::cos(22.5f) / std::sin(22.5f);
  // The 22.5 is in radians. Taking off seven half turns leaves about 0.509, which is what atan
  // gives back, and twice that is about 58.3 degrees. The next check still wants exactly 22.5 from
  // projectionAngle, not the equivalent small angle.
  EXPECT_NEAR(2 * std::atan(1 / ys) * 180 / 3.14159265358979, defaults.fieldOfView, 1e-4);
  EXPECT_EQ(projectionAngle(defaults.fieldOfView), 22.5f);
  EXPECT_NEAR(1 / std::tan(projectionAngle(90)), 1.0f, 1e-6);
  // The table's inputs, kept device by device and action by action (that each does what the
  // table says with the defaults is played in bindings_test.cpp).
  EXPECT_TRUE(std::is_sorted(defaults.bindings.begin(), defaults.bindings.end(), ordered));
  EXPECT_EQ(inputsOf(defaults, Action::MoveForward, Device::KeyboardMouse),
            (std::vector<Input>{{InputKind::Key, key::W}, {InputKind::Key, key::Up}}));
  // An empty text is the defaults, without a word.
  LogCapture log;
  const SettingsReading empty = read("");
  EXPECT_EQ(empty.settings, defaults);
  EXPECT_EQ(empty.problem, "");
  EXPECT_TRUE(log.lines().empty());
}

TEST(Settings, EverySettingIsWrittenAndReadBack) {
  Settings changed;
  for (const SettingRow& row : settingsTable()) {
    // A point 37% of the way from min to max lies inside the range, so reading it back must
    // neither clamp nor log. The text must also carry enough digits for the float to compare equal
    // afterwards.
    if (row.number) changed.*row.number = row.min + (row.max - row.min) * 0.37f;
    if (row.flag) changed.*row.flag = !(changed.*row.flag);
  }
  // Mouse buttons count from 0 in the code and from 1 in the text, so button 3 is written as Mouse
  // 4. Key code 0x1234 is written by its decimal number, Key 4660.
  rebind(changed, Action::PauseAnts, Device::KeyboardMouse, {{InputKind::MouseButton, 3}, {InputKind::Key, 0x1234}});
  // An action without inputs still needs its line in the text; if it were left out, reading would
  // bring back the default binding.
  rebind(changed, Action::LogCamera, Device::KeyboardMouse, {});
  // The comma key has to be written as a word, because a comma character separates the inputs of a
  // line.
  rebind(changed, Action::Quit, Device::KeyboardMouse, {{InputKind::Key, 'Q'}, {InputKind::Key, ','}});
  rebind(changed, Action::Quit, Device::Gamepad, {{InputKind::PadButton, pad::Guide}});
  rebind(changed, Action::OpenOrCloseDoor, Device::Gamepad, {{InputKind::PadTrigger, pad::RightTrigger}});
  ASSERT_NE(changed, Settings());

  LogCapture log;
  const std::string text = writeSettings(changed, "");
  const SettingsReading back = read(text);
  EXPECT_EQ(back.problem, "") << text;
  EXPECT_FALSE(back.nothingRead);
  EXPECT_EQ(back.settings, changed) << text;
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  // Readable: a line a setting, the inputs by name.
  EXPECT_NE(text.find("\nmouse_look = steady\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nkeys.quit = Q, Comma\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nkeys.log_camera = \n"), std::string::npos) << text;
  EXPECT_NE(text.find("\npad.open_or_close_door = Pad right trigger\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nkeys.pause_ants = Mouse 4, Key 4660\n"), std::string::npos) << text;
  // And the defaults, written, read back as they were.
  EXPECT_EQ(read(writeSettings(Settings(), "")).settings, Settings());
}

struct ValueCase {
  const char* text;
  // Turns default settings into the expected ones; an empty body means the text must leave the
  // defaults unchanged.
  std::function<void(Settings&)> expect;  // on the defaults
  bool problem = false;
  std::vector<const char*> logged = {};  // a part of each log line expected, in order
};

TEST(Settings, ValuesOutOfRangeWrongOrUnknown) {
  const ValueCase cases[] = {
      {"mouse_sensitivity = 2.5\n", [](Settings& s) { s.mouseSensitivity = 2.5f; }},
      {"mouse_sensitivity = 20\n",
       [](Settings& s) { s.mouseSensitivity = 10; },
       false,
       {"mouse_sensitivity 20 is out of range, 10 is used"}},
      {"touch_sensitivity = 0\n", [](Settings& s) { s.touchSensitivity = 0.1f; }, false, {"out of range, 0.1 is used"}},
      {"field_of_view = 1e9\n", [](Settings& s) { s.fieldOfView = 100; }, false, {"field_of_view"}},
      {"pad_move_dead_zone = -1\n", [](Settings& s) { s.padMoveDeadZone = 0; }, false, {"pad_move_dead_zone"}},
      {"mouse_sensitivity = fast\n", [](Settings&) {}, true},
      {"mouse_sensitivity = 2x\n", [](Settings&) {}, true},
      {"pad_sensitivity = inf\n", [](Settings&) {}, true},
      {"pad_sensitivity = \n", [](Settings&) {}, true},
      {"haptics = nan\n", [](Settings&) {}, true},
      {"invert_mouse = yes\ninvert_pad = ON\ninvert_touch = 1\n",
       [](Settings& s) { s.invertMouse = s.invertPad = s.invertTouch = true; }},
      {"haptics = false\n", [](Settings& s) { s.haptics = false; }},
      {"mouse_look = Steady\n", [](Settings& s) { s.steadyMouseLook = true; }},
      {"mouse_look = on\n", [](Settings&) {}, true},
      {"invert_mouse = perhaps\n", [](Settings&) {}, true},
      {"mouse_sensitivity = 3\nmouse_sensitivity = 4\n", [](Settings& s) { s.mouseSensitivity = 4; }},
      {"shader_quality = ultra\n", [](Settings&) {}, false, {"unknown key \"shader_quality\" ignored"}},
      {"keys.move = W\n", [](Settings&) {}, false, {"unknown key \"keys.move\""}},
      {"keys.pause_ants = p, Mouse middle\n",
       [](Settings& s) {
         // A lower-case p in the text gives key 'P', and Mouse middle is button 2.
         rebind(s, Action::PauseAnts, Device::KeyboardMouse, {{InputKind::Key, 'P'}, {InputKind::MouseButton, 2}});
       }},
      {"pad.pause_ants = Pad Start, Pad Start\n", [](Settings&) {}},
      {"keys.pause_ants = Pad A\n", [](Settings&) {}, true},
      {"pad.pause_ants = W\n", [](Settings&) {}, true},
      {"keys.pause_ants = Hyper\n", [](Settings&) {}, true},
      {"keys.pause_ants = P,\n", [](Settings&) {}, true},
      // An input a line binds leaves the action that had it.
      {"keys.toggle_help = F2\n",
       [](Settings& s) {
         // Only toggle_help is set here, yet the whole settings are compared, so setInputs must
         // itself take F2 away from cycle_scent_view just as the reader does.
         rebind(s, Action::ToggleHelp, Device::KeyboardMouse, {{InputKind::Key, key::F1 + 1}});
       },
       false,
       {"binds to toggle_help an input of cycle_scent_view"}},
      // The game can always be quit.
      {"keys.quit = \n", [](Settings&) {}, false, {"quit cannot be left without a key; Escape is bound to it again"}},
      {"keys.pause_ants = Escape\n",
       [](Settings& s) { rebind(s, Action::PauseAnts, Device::KeyboardMouse, {}); },
       false,
       {"binds to pause_ants an input of quit", "Escape is bound to it again"}},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture log;
    const SettingsReading reading = read(c.text);
    Settings expected;
    c.expect(expected);
    EXPECT_EQ(reading.settings, expected);
    EXPECT_EQ(!reading.problem.empty(), c.problem) << reading.problem;
    // An assertion, because the loop below indexes the log by the expected count. It also catches
    // messages a case did not announce, such as one for a duplicate key, where the later value
    // wins silently.
    ASSERT_EQ(log.lines().size(), c.logged.size());
    for (size_t i = 0; i < c.logged.size(); ++i)
      EXPECT_NE(log.lines()[i].find(c.logged[i]), std::string::npos) << log.lines()[i];
  }
}

TEST(Settings, TheLaterOfTwoLinesKeepsAnInput) {
  LogCapture log;
  // Both lines claim R and the second wins, which leaves pause_ants with no input at all rather
  // than its default one. Mouse 5 is button 4.
  const SettingsReading reading = read("keys.pause_ants = R\nkeys.take_every_pizza = R, Mouse 5\n");
  EXPECT_EQ(inputsOf(reading.settings, Action::PauseAnts, Device::KeyboardMouse), std::vector<Input>{});
  EXPECT_EQ(inputsOf(reading.settings, Action::TakeEveryPizza, Device::KeyboardMouse),
            (std::vector<Input>{{InputKind::Key, 'R'}, {InputKind::MouseButton, 4}}));
  ASSERT_EQ(log.lines().size(), 2u);  // P left pause_ants, then R did
  EXPECT_NE(log.lines()[1].find("line 2 binds to take_every_pizza an input of pause_ants"), std::string::npos);
}

TEST(Settings, ProblemsNameTheirLines) {
  // The third line is valid and must take effect between the faulty ones. The last line has no
  // newline and must still be read and numbered.
  const SettingsReading reading = read("a b c\nmouse_sensitivity = fast\nfield_of_view = 70\nhaptics = 2");
  EXPECT_EQ(reading.problem,
            "line 1 is not \"key = value\"; line 2 (mouse_sensitivity) is not a number; line 4 (haptics) is neither "
            "off nor on");
  EXPECT_EQ(reading.settings.fieldOfView, 70.0f);
  EXPECT_FALSE(reading.nothingRead);
  // The length is given because a plain C string would stop at the first zero. The visible line
  // takes 22 bytes with its newline, the written zero is the 23rd and the literal's own terminator
  // the 24th.
  const SettingsReading zero = read(std::string("mouse_sensitivity = 2\n\0", 24));
  EXPECT_EQ(zero.problem, "line 2 is not text");
  EXPECT_EQ(zero.settings.mouseSensitivity, 2.0f);
  EXPECT_FALSE(zero.nothingRead);
}

TEST(Settings, ResettingAPageLeavesTheOthers) {
  Settings changed;
  for (const SettingRow& row : settingsTable()) {
    if (row.number) changed.*row.number = row.max;
    if (row.flag) changed.*row.flag = !(changed.*row.flag);
  }
  rebind(changed, Action::PauseAnts, Device::KeyboardMouse, {{InputKind::Key, 'Q'}});
  rebind(changed, Action::PauseAnts, Device::Gamepad, {{InputKind::PadButton, pad::A}});
  Settings reset = changed;
  for (int page = 0; page < kSettingsPageCount; ++page) {
    resetPage(reset, static_cast<SettingsPage>(page));
    for (const SettingRow& row : settingsTable()) {
      // Pages are reset in ascending order on the same settings, so after page 1 the rows of pages
      // 0 and 1 hold defaults and later pages keep their changed values.
      const bool done = static_cast<int>(row.page) <= page;
      const Settings& expected = done ? Settings() : changed;
      if (row.number) {
        EXPECT_EQ(reset.*row.number, expected.*row.number) << row.key;
      } else {
        EXPECT_EQ(reset.*row.flag, expected.*row.flag) << row.key;
      }
    }
  }
  // The loop looks only at table rows; this comparison also requires that the bindings changed
  // above were restored by one of the pages.
  EXPECT_EQ(reset, Settings());
}

TEST(InputNames, EveryBindableInputHasOneNameThatReadsBack) {
  std::vector<Input> inputs;
  for (int code = 0; code < 0x1200; ++code) inputs.push_back({InputKind::Key, code});
  for (int button = 0; button < 8; ++button) inputs.push_back({InputKind::MouseButton, button});
  for (int button = 0; button < pad::kButtonCount; ++button) inputs.push_back({InputKind::PadButton, button});
  inputs.push_back({InputKind::PadTrigger, pad::LeftTrigger});
  inputs.push_back({InputKind::PadTrigger, pad::RightTrigger});
  std::set<std::string> names;
  for (const Input& input : inputs) {
    const std::string name = inputName(input);
    // Code -1 is not among the inputs tried, so a reader that leaves back untouched cannot pass
    // for a match.
    Input back{InputKind::Key, -1};
    EXPECT_TRUE(inputOfName(name, back)) << name;
    EXPECT_EQ(back, input) << name;
    std::string lower = name;
    // Names are read without regard to case, so two that differ only in case would clash. The
    // unsigned char parameter matters because tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(names.insert(lower).second) << "two inputs named " << name;
    EXPECT_EQ(name.find(','), std::string::npos) << name;
    EXPECT_LT(name.size(), kInputNameBytes) << name;
    EXPECT_NE(name.front(), ' ');
  }
  Input input;
  EXPECT_TRUE(inputOfName("w", input));
  EXPECT_EQ(input, (Input{InputKind::Key, key::W}));
  EXPECT_TRUE(inputOfName("pad lb", input));
  EXPECT_EQ(input, (Input{InputKind::PadButton, pad::LeftShoulder}));
  // Mouse 0 fails because the names count from 1, and Key 12x because the whole number must parse,
  // not just its beginning.
  for (const char* unknown : {"", "F13", "F0", "Key", "Key -1", "Key 12x", "Mouse 0", "Pad Z", "Hyper"})
    EXPECT_FALSE(inputOfName(unknown, input)) << unknown;
}

TEST(InputNames, EveryBindableActionHasAName) {
  std::set<std::string> names;
  for (const Binding& binding : bindingTable()) {
    // Inputs that cannot be rebound are passed over, since their actions may have no name, as the
    // check on Look below shows.
    if (!isBindable(binding.input.kind)) continue;
    const char* name = actionName(binding.action);
    ASSERT_NE(name, nullptr) << static_cast<int>(binding.action);
    Action back;
    EXPECT_TRUE(actionOfName(name, back));
    EXPECT_EQ(back, binding.action);
  }
  EXPECT_EQ(actionName(Action::Look), nullptr);
  EXPECT_EQ(bindingKey(Action::Quit, Device::Gamepad), "pad.quit");
  EXPECT_EQ(bindingKey(Action::Quit, Device::Touch), "");
}

}  // namespace
