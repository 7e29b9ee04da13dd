#pragma once
// Room app/settings/: the player's settings, their rows, their text and where they are kept.
// Nothing here knows the Game; it reads the controls only.
// The player's settings: every value a player may change, described once in the settings table
// (its key in the settings file, default, range, page of the options screen), and the bindings a
// player made, as a plain list the input handling applies. With the defaults the game plays
// exactly as it always has.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/bindings.h"

// The options screen's pages, in order.
enum class SettingsPage { Look, View, Pads, Keys, PadButtons };
constexpr int kSettingsPageCount = 5;

// The game's own projection angle, in radians (not degrees), which the tangent sees as
// 22.5 - 7 pi: a vertical field of view of about 58.31 degrees, the default one.
constexpr float kDefaultProjectionAngle = 22.5f;
constexpr float kDefaultFieldOfView = 58.310078f;
// The projection's angle for a field of view: the game's own angle at the default, so the
// matrix stays exactly what it always was, otherwise half the field of view in radians.
float projectionAngle(float fieldOfViewDegrees);

// One input bound to a digital action; the device is the input's (deviceOf).
struct BoundInput {
  Action action;
  Input input;
  bool operator==(const BoundInput&) const = default;
};

struct Settings {
  Settings();  // the defaults, from the settings table and the bindings table
  // Look sensitivity, a factor on today's turn, and the vertical look turned upside down.
  float mouseSensitivity, padSensitivity, touchSensitivity;
  bool invertMouse, invertPad, invertTouch;
  bool steadyMouseLook;                    // a fixed angle a pixel instead of the designed look
  float fieldOfView;                       // vertical, degrees
  float padMoveDeadZone, padLookDeadZone;  // radial, as stick::kMoveDeadZone and kLookDeadZone
  bool haptics;
  // The crosshair read without its colour: a shape for each state, a dark edge round its bars.
  bool crosshairShapes, crosshairOutline;
  // Text read more easily: the larger fonts for the counter and the overlays, a panel behind the
  // counter.
  bool largeText, textBackdrop;
  // The keyboard's, the mouse buttons' and the pads' inputs of the bindable actions: device by
  // device, action by action, each action's inputs in the table's order or the player's. An
  // action without an input on a device is unbound there.
  std::vector<BoundInput> bindings;

  bool operator==(const Settings&) const = default;
};

// A row of the settings table: a number from `min` to `max`, or a switch written as `off` / `on`.
struct SettingRow {
  const char* key;  // in the settings file
  SettingsPage page;
  const char* label;  // the options screen's words
  float Settings::*number = nullptr;
  bool Settings::*flag = nullptr;
  float defaultValue = 0, min = 0, max = 0;
  float step = 0;               // of one press left or right on the options screen
  const char* format = "%.2f";  // of a number's value there
  const char* off = "off";
  const char* on = "on";
  const char* description = "";  // one line of what it does, under the options' rows
};
std::span<const SettingRow> settingsTable();

// The bindable actions' default inputs: the bindings table's keys, mouse buttons, pad buttons and
// triggers.
std::vector<BoundInput> defaultBindings();
// Actions that can never be left without a keyboard input, so the game can always be quit (and
// the options opened again).
bool mustStayBound(Action action);
// The settings file's key of an action's inputs on a device: "keys.quit", "pad.quit"; "" for an
// action or device that cannot be bound.
std::string bindingKey(Action action, Device device);

// An action's inputs on a device, in order.
std::vector<Input> inputsOf(const Settings& settings, Action action, Device device);
// Binds `inputs` (of `device`) to `action` in place of its inputs there; another action that had
// one of them loses it.
void setInputs(Settings& settings, Action action, Device device, const std::vector<Input>& inputs);

void resetPage(Settings& settings, SettingsPage page);
// The device whose inputs a page binds, or false for a page of settings.
bool bindingDevice(SettingsPage page, Device& device);

// A settings text read over the defaults.
struct SettingsReading {
  Settings settings;
  std::string problem;       // what could not be read, "" when everything could
  bool nothingRead = false;  // too large: none of it is worth writing back
  std::vector<std::string> unreadKeys;  // values not read, or out of range: what is in force replaces them
};
// Logs each value clamped into its range, each unknown key, each input a later line takes from
// another action; what could not be read keeps its default and is said in `problem`.
SettingsReading readSettings(std::span<const uint8_t> text);
// The text of `settings` written over `previous` (its comments and unknown lines kept).
std::string writeSettings(const Settings& settings, std::string_view previous);
