/*
 * Describes the player's settings as rows of one constant table and turns the whole set into text
 * and back. The constructor, resetPage, readSettings and writeSettings all walk that table through
 * its member pointers, so a new row reaches each of them without further code. The bindings sit
 * beside it as a flat list in the order of `before`: defaultBindings sorts it, bindInputs inserts
 * at the sorted place and resetPage rebuilds it device by device. Reading starts from the defaults
 * and lays one entry after another over them, so an entry that cannot be read leaves its setting
 * as it was.
 */
#include "app/settings/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "app/controls/action_curves.h"
#include "app/controls/input_names.h"
#include "formats/settings_text.h"
#include "platform/log.h"

namespace {

// Leaves `flag` null, as `choice` leaves `number` null: the code that walks the table tells the
// two kinds of row apart by which pointer is set.
constexpr SettingRow number(const char* key, SettingsPage page, const char* label, float Settings::*field,
                            float defaultValue, float min, float max, float step, const char* format,
                            const char* description) {
  return {.key = key, .page = page, .label = label, .number = field, .defaultValue = defaultValue, .min = min,
          .max = max, .step = step, .format = format, .description = description};
}
// The default is kept as 1 or 0 because both kinds of row share the float `defaultValue`; the
// Settings constructor turns it back into a bool with `!= 0`.
constexpr SettingRow choice(const char* key, SettingsPage page, const char* label, bool Settings::*field,
                            bool defaultValue, const char* description, const char* off = "off", const char* on = "on") {
  return {.key = key, .page = page, .label = label, .flag = field, .defaultValue = defaultValue ? 1.0f : 0.0f,
          .off = off, .on = on, .description = description};
}

using enum SettingsPage;
// Settings' plain fields have no initializers of their own and get their defaults only from these
// rows. A field added there without a row here would stay uninitialised, would not be saved, and
// would still be compared by Settings' operator==. The order of the rows is also the order in
// which writeSettings hands over their keys.
constexpr SettingRow kRows[] = {
    number("mouse_sensitivity", Look, "Mouse sensitivity", &Settings::mouseSensitivity, 1, 0.1f, 10, 0.1f, "%.1fx",
           "How far the mouse turns the view; 1.0x is the game's own turn."),
    choice("invert_mouse", Look, "Invert mouse look", &Settings::invertMouse, false,
           "On: moving the mouse forward looks down."),
    choice("mouse_look", Look, "Mouse look", &Settings::steadyMouseLook, false,
           "Designed: the turn grows with the mouse's speed. Steady: one angle a pixel.", "designed", "steady"),
    number("pad_sensitivity", Look, "Pad sensitivity", &Settings::padSensitivity, 1, 0.1f, 10, 0.1f, "%.1fx",
           "How fast the right stick turns the view; 1.0x is the game's own."),
    choice("invert_pad", Look, "Invert pad look", &Settings::invertPad, false, "On: the right stick pushed up looks down."),
    number("touch_sensitivity", Look, "Touch sensitivity", &Settings::touchSensitivity, 1, 0.1f, 10, 0.1f, "%.1fx",
           "How far a finger's drag turns the view; 1.0x is the game's own."),
    choice("invert_touch", Look, "Invert touch look", &Settings::invertTouch, false, "On: a drag upwards looks down."),
    number("field_of_view", View, "Field of view", &Settings::fieldOfView, kDefaultFieldOfView, 40, 100, 1,
           "%.1f degrees", "How much of the kitchen the view holds, from top to bottom."),
    choice("crosshair_shapes", View, "Crosshair shapes", &Settings::crosshairShapes, false,
           "A dot over a surface, a ring round a pizza, a mark by a door: no colour needed."),
    choice("crosshair_outline", View, "Crosshair outline", &Settings::crosshairOutline, false,
           "A thin dark edge round the crosshair, seen on any background."),
    choice("large_text", View, "Large text", &Settings::largeText, false,
           "The pizza counter, the hint and the notices in larger letters."),
    choice("text_backdrop", View, "Text backdrop", &Settings::textBackdrop, false,
           "A light panel behind the pizza counter, read over any background."),
    number("pad_move_dead_zone", Pads, "Move dead zone", &Settings::padMoveDeadZone, stick::kMoveDeadZone, 0, 0.9f,
           0.05f, "%.2f", "The left stick's tilt that does nothing yet: it hides a worn stick's drift."),
    number("pad_look_dead_zone", Pads, "Look dead zone", &Settings::padLookDeadZone, stick::kLookDeadZone, 0, 0.9f,
           0.05f, "%.2f", "The right stick's tilt that does nothing yet: it hides a worn stick's drift."),
    choice("haptics", Pads, "Vibration", &Settings::haptics, true,
           "A short rumble when a pizza is placed or taken, or a door moves."),
};

// Used only when there is no previous text to write over; otherwise the player's own file supplies
// the comments.
constexpr const char* kHeader =
    "# Tavrelle's settings: one \"key = value\" a line. The game writes this file when a setting\n"
    "# changes, keeping comments like these. Inputs are listed with commas; nothing after \"=\"\n"
    "# leaves an action unbound.\n";

// resetPage rebuilds the bindings in this order while `before` compares Device values, so the two
// orders have to agree for the list to stay sorted.
constexpr Device kBindableDevices[] = {Device::KeyboardMouse, Device::Gamepad};
constexpr const char* kDevicePrefixes[] = {"keys.", "pad."};  // by kBindableDevices

// An action can be bound exactly when it has a name, since the name is what its key in the
// settings file is made of.
bool isBindable(Action action) { return actionName(action) != nullptr; }

Device deviceOf(const BoundInput& bound) { return deviceOf(bound.input.kind); }

// The shortest decimal that reads back as the same float.
std::string formatNumber(float value) {
  char text[32];
  // Nine significant digits are enough to tell any two floats apart, so the loop ends with an
  // exact text at the latest there. Starting at six keeps the common values short: 0.1f is written
  // "0.1", where nine digits would give "0.100000001".
  for (int digits = 6; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

bool parseNumber(std::string_view text, float& value) {
  // strtof needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  // Without this test an empty value would pass as 0: strtof stops at the start, which is also the
  // end of the text.
  if (copy.empty()) return false;
  char* end = nullptr;
  value = std::strtof(copy.c_str(), &end);
  // The whole text must be the number, so "1.5x" fails because strtof stops at the "x". The finite
  // test turns away "inf" and "nan", which strtof accepts, and "1e99", which overflows to
  // infinity. `value` has been written even when the result is false.
  return end == copy.c_str() + copy.size() && std::isfinite(value);
}

// Leaves `value` untouched when no word matches; readSettings relies on this, as it passes the
// setting itself.
bool parseSwitch(const SettingRow& row, std::string_view text, bool& value) {
  // An on/off row also takes the usual words for yes and no.
  constexpr const char* kYes[] = {"true", "yes", "1"};
  constexpr const char* kNo[] = {"false", "no", "0"};
  // Only a row whose off word is "off" takes the yes and no words. For the row written "designed"
  // / "steady", "true" would not say which is meant, so it is refused.
  const bool onOff = std::string_view(row.off) == "off";
  const auto any = [&](const char* named, std::span<const char* const> words) {
    const auto same = [&](const char* word) { return sameLetters(text, word); };
    return same(named) || (onOff && std::any_of(words.begin(), words.end(), same));
  };
  if (any(row.on, kYes))
    value = true;
  else if (any(row.off, kNo))
    value = false;
  else
    return false;
  return true;
}

// The order of the bindings: device by device, action by action; an action's inputs in the
// order given. So equal settings have equal lists, and their text is in the same order.
bool before(const BoundInput& a, const BoundInput& b) {
  // The input is left out of the comparison, so the inputs of one action on one device count as
  // equal and keep their relative order through stable_sort and upper_bound.
  return std::pair(deviceOf(a), a.action) < std::pair(deviceOf(b), b.action);
}

// Binds `inputs` to `action` on `device` in place of its inputs there. An input bound to another
// action loses it there; `taken` says which actions lost one.
void bindInputs(std::vector<BoundInput>& bindings, Action action, Device device, const std::vector<Input>& inputs,
          std::vector<Action>* taken) {
  // One pass removes two kinds of binding: the action's old inputs on this device, and the new
  // inputs wherever another action holds them. If another action has W and E and this one is given
  // W, the other keeps E. This action's inputs on the other device stay.
  std::erase_if(bindings, [&](const BoundInput& bound) {
    const bool elsewhere =
        bound.action != action && std::find(inputs.begin(), inputs.end(), bound.input) != inputs.end();
    // Noted once for each lost input, so an action that loses two appears twice.
    if (elsewhere && taken) taken->push_back(bound.action);
    return elsewhere || (bound.action == action && deviceOf(bound) == device);
  });
  // An input named twice, as in "W, W", is bound once, at its first place.
  std::vector<BoundInput> added;
  for (const Input& input : inputs)
    if (std::find(added.begin(), added.end(), BoundInput{action, input}) == added.end())
      added.push_back({action, input});
  // No inputs means the action is left unbound on the device; the removal above has already done
  // that, and front() below needs an element.
  if (added.empty()) return;
  // The old inputs are gone, so this is the gap where the action belongs, and the new ones go in
  // as one block in the order given. It holds only if the list is already sorted and all of
  // `inputs` are of `device`, as the place is found from the first of them alone.
  const auto at = std::upper_bound(bindings.begin(), bindings.end(), added.front(), before);
  bindings.insert(at, added.begin(), added.end());
}

// "W, Up" into inputs of the device; false when a name is unknown or of another device.
bool parseInputs(std::string_view text, Device device, std::vector<Input>& inputs) {
  // An empty text gives no inputs and succeeds, which is how a line with nothing after "=" unbinds
  // an action. On failure `inputs` may already hold the names before the bad one, so the caller
  // must drop it.
  while (!text.empty()) {
    const size_t comma = text.find(',');
    std::string_view name = text.substr(0, comma);
    // A name of blanks alone gives npos here, which min cuts down to the name's length, so the
    // whole name is removed rather than more than there is.
    name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
    // With no letter left, npos + 1 wraps round to 0 and everything goes. For "Up " the last
    // letter is at 1, so 2 characters are kept and 3 - 2 = 1 is cut.
    name.remove_suffix(name.size() - std::min(name.size(), name.find_last_not_of(" \t") + 1));
    Input input;
    if (!inputOfName(name, input) || !isBindable(input.kind) || deviceOf(input.kind) != device) return false;
    inputs.push_back(input);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (comma != std::string_view::npos && text.empty()) return false;  // "W," lost its last name
  }
  return true;
}

// A binding line's action and device, or false when the key is not one.
bool bindingOfKey(std::string_view key, Action& action, Device& device) {
  for (size_t i = 0; i < std::size(kBindableDevices); ++i) {
    const std::string_view prefix = kDevicePrefixes[i];
    // The prefix settles the device and the rest must be an action's name: "keys.quit" is tried as
    // "quit" on the keyboard and mouse.
    if (key.starts_with(prefix) && actionOfName(key.substr(prefix.size()), action)) {
      device = kBindableDevices[i];
      return true;
    }
  }
  return false;
}

void addProblem(std::string& problem, const std::string& what) {
  if (!problem.empty()) problem += "; ";
  problem += what;
}

std::string lineProblem(int line, std::string_view key, const char* what) {
  return "line " + std::to_string(line) + " (" + std::string(key) + ") " + what;
}

}  // namespace

float projectionAngle(float fieldOfViewDegrees) {
  // The exact comparison is meant: only the very default takes the game's own angle. A saved
  // default still matches after a restart, because formatNumber writes a decimal that reads back
  // as the same float.
  if (fieldOfViewDegrees == kDefaultFieldOfView) return kDefaultProjectionAngle;
  // Dividing by 360 instead of 180 converts to radians and halves in one step: 90 degrees give
  // about 0.785, a quarter of pi.
  return static_cast<float>(fieldOfViewDegrees * std::numbers::pi / 360);
}

std::span<const SettingRow> settingsTable() { return kRows; }

std::vector<BoundInput> defaultBindings() {
  std::vector<BoundInput> bindings;
  for (const Binding& binding : bindingTable())
    if (isBindable(binding.action) && isBindable(binding.input.kind))
      bindings.push_back({binding.action, binding.input});
  // Stable, so that an action's inputs keep the order of the bindings table; bindInputs needs the
  // sorted list for its search.
  std::stable_sort(bindings.begin(), bindings.end(), before);
  return bindings;
}

bool mustStayBound(Action action) { return action == Action::Quit || action == Action::ToggleOptions; }

std::string bindingKey(Action action, Device device) {
  for (size_t i = 0; i < std::size(kBindableDevices); ++i)
    if (kBindableDevices[i] == device && isBindable(action))
      return kDevicePrefixes[i] + std::string(actionName(action));
  return "";
}

std::vector<Input> inputsOf(const Settings& settings, Action action, Device device) {
  std::vector<Input> inputs;
  for (const BoundInput& bound : settings.bindings)
    if (bound.action == action && deviceOf(bound) == device) inputs.push_back(bound.input);
  return inputs;
}

void setInputs(Settings& settings, Action action, Device device, const std::vector<Input>& inputs) {
  // Passes no list for `taken`, so a caller that wants to tell the player which action lost an
  // input has to look before the call.
  bindInputs(settings.bindings, action, device, inputs, nullptr);
}

Settings::Settings() : bindings(defaultBindings()) {
  for (const SettingRow& row : kRows) {
    if (row.number) this->*row.number = row.defaultValue;
    if (row.flag) this->*row.flag = row.defaultValue != 0;
  }
}

// The Keys and PadButtons pages have no rows in the table, so for them the loop changes nothing
// and only the bindings are reset; for the other pages it is the reverse.
void resetPage(Settings& settings, SettingsPage page) {
  const Settings defaults;
  for (const SettingRow& row : kRows) {
    if (row.page != page) continue;
    if (row.number) settings.*row.number = defaults.*row.number;
    if (row.flag) settings.*row.flag = defaults.*row.flag;
  }
  Device reset;
  if (bindingDevice(page, reset)) {
    std::vector<BoundInput> bindings;
    // Takes the reset device's bindings from the defaults and the other device's from the player,
    // in device order, so the result needs no sorting. An input belongs to one device by its kind,
    // so the two halves cannot both hold it.
    for (Device device : kBindableDevices)
      for (const BoundInput& bound : device == reset ? defaults.bindings : settings.bindings)
        if (deviceOf(bound) == device) bindings.push_back(bound);
    settings.bindings = std::move(bindings);
  }
}

bool bindingDevice(SettingsPage page, Device& device) {
  // `device` is not written for these pages; read it only after a true result.
  if (page != SettingsPage::Keys && page != SettingsPage::PadButtons) return false;
  device = page == SettingsPage::Keys ? Device::KeyboardMouse : Device::Gamepad;
  return true;
}

// Entries are applied in the order they come, so a later one wins over an earlier one for the same
// setting or input. A key is looked up first among the rows, then among the bindings, and is
// otherwise only logged.
SettingsReading readSettings(std::span<const uint8_t> text) {
  SettingsReading reading;
  Settings& settings = reading.settings;
  std::string& problem = reading.problem;
  formats::SettingsTextFaults faults;
  const std::vector<formats::SettingsEntry> entries = formats::readSettingsText(text, faults);
  reading.nothingRead = faults.tooLarge;
  if (faults.tooLarge) addProblem(problem, "it is larger than a settings file can be");
  for (int line : faults.malformedLines)
    addProblem(problem, "line " + std::to_string(line) + " is not \"key = value\"");
  for (int line : faults.notTextLines) addProblem(problem, "line " + std::to_string(line) + " is not text");

  for (const formats::SettingsEntry& entry : entries) {
    const auto row =
        std::find_if(std::begin(kRows), std::end(kRows), [&](const SettingRow& r) { return entry.key == r.key; });
    if (row != std::end(kRows) && row->number) {
      float value = 0;
      if (!parseNumber(entry.value, value)) {
        addProblem(problem, lineProblem(entry.line, entry.key, "is not a number"));
        reading.unreadKeys.emplace_back(entry.key);
        continue;
      }
      // A number out of range is not a `problem`: the nearest limit is used and logged, and the
      // key goes into `unreadKeys`. With mouse_sensitivity = 50 the setting becomes 10.
      const float clamped = std::clamp(value, row->min, row->max);
      if (clamped != value)
        platform::log("Settings: %s %s is out of range, %s is used.", row->key, formatNumber(value).c_str(),
                      formatNumber(clamped).c_str());
      if (clamped != value) reading.unreadKeys.emplace_back(entry.key);
      settings.*row->number = clamped;
      continue;
    }
    if (row != std::end(kRows)) {
      // A row without a number is a switch, so `flag` is set here.
      if (!parseSwitch(*row, entry.value, settings.*row->flag)) {
        addProblem(problem, lineProblem(entry.line, entry.key,
                                        (std::string("is neither ") + row->off + " nor " + row->on).c_str()));
        reading.unreadKeys.emplace_back(entry.key);
      }
      continue;
    }
    Action action;
    Device device;
    if (bindingOfKey(entry.key, action, device)) {
      std::vector<Input> inputs;
      if (!parseInputs(entry.value, device, inputs)) {
        addProblem(problem, lineProblem(entry.line, entry.key, "names an input the game does not know there"));
        reading.unreadKeys.emplace_back(entry.key);
        continue;
      }
      std::vector<Action> taken;
      // A line takes its inputs even from defaults not yet overridden. Say one action has E and
      // another W by default, and the file swaps them: the first line replaces E by W and takes W
      // from the other, the second then gives the other E. The swap comes out right, though the
      // log mentions the loss.
      bindInputs(settings.bindings, action, device, inputs, &taken);
      for (Action from : taken)
        platform::log("Settings: line %d binds to %s an input of %s, which loses it.", entry.line, actionName(action),
                      actionName(from));
      continue;
    }
    platform::log("Settings: unknown key \"%.*s\" ignored.", static_cast<int>(entry.key.size()), entry.key.data());
  }

  // Whatever the file says, the game can be quit.
  for (const BoundInput& bound : defaultBindings()) {
    if (!mustStayBound(bound.action) || deviceOf(bound) != Device::KeyboardMouse) continue;
    const bool hasKey = std::any_of(settings.bindings.begin(), settings.bindings.end(), [&](const BoundInput& b) {
      return b.action == bound.action && deviceOf(b) == Device::KeyboardMouse;
    });
    if (hasKey) continue;
    platform::log("Settings: %s cannot be left without a key; %s is bound to it again.", actionName(bound.action),
                  inputName(bound.input).c_str());
    setInputs(settings, bound.action, Device::KeyboardMouse, inputsOf(Settings(), bound.action, Device::KeyboardMouse));
  }
  return reading;
}

std::string writeSettings(const Settings& settings, std::string_view previous) {
  std::vector<std::string> keys, values;
  for (const SettingRow& row : kRows) {
    keys.push_back(row.key);
    // Switches are written in the row's own words, which parseSwitch accepts for that row.
    values.push_back(row.number ? formatNumber(settings.*row.number) : settings.*row.flag ? row.on : row.off);
  }
  for (Device device : kBindableDevices)
    for (int a = 0; a <= static_cast<int>(Action::Quit); ++a) {
      // The loop ends at Quit, so an action declared after it in the enum would not be written.
      const Action action = static_cast<Action>(a);
      if (!isBindable(action)) continue;
      // Room for as many inputs as can ever be in force, each with its ", ".
      char names[kMaxBindings * (kInputNameBytes + 2)];
      InputNameList list(names);
      for (const BoundInput& bound : settings.bindings)
        if (bound.action == action && deviceOf(bound) == device) list.add(bound.input);
      // An action without inputs is written too, with an empty value. If it were left out, the
      // next reading would start from its default inputs and bind it again.
      keys.push_back(bindingKey(action, device));
      values.push_back(names);
    }
  std::vector<formats::SettingsEntry> entries;
  // Done only once both lists are full: a vector that grows moves its strings, which would
  // invalidate any view of them.
  for (size_t i = 0; i < keys.size(); ++i) entries.push_back({keys[i], values[i]});
  return formats::writeSettingsText(previous.empty() ? kHeader : previous, entries);
}
