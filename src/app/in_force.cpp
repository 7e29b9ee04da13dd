// What is in force: the player's settings on the game, the controls named after them, and what
// the game claims of the platform.
#include "app/in_force.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/camera.h"
#include "app/controls/input_names.h"
#include "app/controls/pad_labels.h"
#include "app/game.h"
#include "app/options/options_input.h"
#include "app/options/options_overlay.h"
#include "platform/menu_rows.h"
#include "app/settings/settings.h"
#include "platform/controls_list.h"
#include "platform/gamepad.h"
#include "platform/touch.h"
#include "platform/screenshot.h"
#include "platform/settings_store.h"
#include "platform/window.h"

namespace {

// A help line's inputs: the table's words while every action of the line (its row and the rows
// after it without words of their own) has its default inputs on the line's device and a pad's
// family is not known; else the names of the inputs in force (a pad's by its family's labels),
// in the line's order.
void helpLineInputs(const Settings& settings, const Settings& defaults, int first,
                    platform::gamepad::PadFamily family, char (&out)[40]) {
  const std::span<const Binding> table = bindingTable();
  const Device device = deviceOf(table[first].input.kind);
  std::snprintf(out, sizeof out, "%s", helpWordsOf(first));
  Action actions[kMaxBindings];
  int count = 0;
  bool changed = false;
  for (int row = first; row < static_cast<int>(table.size()) && (row == first || !table[row].helpInputs); ++row) {
    if (!actionName(table[row].action) || !isBindable(table[row].input.kind)) continue;
    if (std::find(actions, actions + count, table[row].action) != actions + count) continue;
    actions[count++] = table[row].action;
    changed |= inputsOf(settings, table[row].action, device) != inputsOf(defaults, table[row].action, device);
  }
  const bool labelled = device == Device::Gamepad && family != platform::gamepad::PadFamily::Unknown;
  if ((!changed && !labelled) || count == 0) return;  // no bindable row: the sticks, alike in every family
  InputNameList names(out);
  for (int i = 0; i < count; ++i)
    for (const Input& input : inputsOf(settings, actions[i], device)) {
      if (labelled) names.add(padLabel(input, family));
      else names.add(input);
    }
  if (names.empty()) std::snprintf(out, sizeof out, "none");
}

}  // namespace

// The hint and the help's last lines name the help's key or button, as the bindings have it.
void nameControls(Game& game) {
  Overlays& o = game.overlays;
  const std::span<const Binding> table = bindingTable();
  const Settings defaults;
  for (int row = 0; row < static_cast<int>(table.size()); ++row)
    if (table[row].helpInputs) helpLineInputs(game.settings.values, defaults, row, game.pads.family, o.helpInputs[row]);
  for (const Device device : {Device::KeyboardMouse, Device::Gamepad}) {
    const int d = static_cast<int>(device);
    const char* helpInput = "";
    for (int row = 0; row < static_cast<int>(table.size()); ++row)
      if (table[row].action == Action::ToggleHelp && table[row].helpInputs && deviceOf(table[row].input.kind) == device)
        helpInput = o.helpInputs[row];
    std::snprintf(o.hints[d], sizeof o.hints[d], "%s controls", helpInput);
    std::snprintf(o.closeLines[d], sizeof o.closeLines[d], "Press %s again to close", helpInput);
  }
  const int touch = static_cast<int>(Device::Touch);
  const char* helpButton = pageButtonText(Action::ToggleHelp);
  std::snprintf(o.hints[touch], sizeof o.hints[touch], "Tap %s for help", helpButton);
  std::snprintf(o.closeLines[touch], sizeof o.closeLines[touch], "Tap %s again to close", helpButton);

  // The page's list of the controls is the keyboard's help, each line by the row that starts it.
  std::string lines;
  forEachHelpRow(Device::KeyboardMouse, game.offers, [&](int row, const Binding&) {
    lines.append(lines.empty() ? "" : "\n").append(std::to_string(row)).append("\t").append(o.helpInputs[row]);
  });
  platform::showControlInputs(lines.c_str());
}

PlatformOffers platformOffers() {
  return {.screenshots = platform::screenshotsAvailable(), .fullScreen = platform::fullScreenAvailable()};
}

void applySettings(Game& game) {
  const Settings& settings = game.settings.values;
  game.offers = platformOffers();
  bindingsInForce(settings, game.bindings);
  game.analog.zones = {settings.padMoveDeadZone, settings.padLookDeadZone};
  game.cameraProjection = buildCameraProjection(projectionAngle(settings.fieldOfView));
  nameControls(game);
  publishToPlatform(game);
}

// Saved first: the save may bring in what another game changed meanwhile.
void settingsChanged(Game& game) {
  if (game.settings.kept && !savePlayerSettings(game.settings)) showNotice(game, "%s", kSettingsNotSaved);
  applySettings(game);
}

void followPads(Game& game) {
  const platform::gamepad::ConnectedPads pads = platform::gamepad::connectedPads();
  const bool otherFamily = pads.family != game.pads.family;
  game.pads = pads;
  if (otherFamily) nameControls(game);
  // Before the player's hands are seen, those the platform expects: a touch screen's fingers, a
  // pad that is there, else the keyboard and the mouse.
  if (!game.handsSeen)
    game.lastDevice = platform::touchScreen() ? Device::Touch
                      : pads.count > 0        ? Device::Gamepad
                                              : Device::KeyboardMouse;
}

void followSettingsSavedElsewhere(Game& game) {
  if (!game.settings.kept || !platform::settingsChangedElsewhere()) return;
  reloadPlayerSettings(game.settings);
  applySettings(game);
}

namespace {

// The open options' rows, to the platform when they changed.
void publishMenu(Game& game) {
  platform::MenuRow rows[OptionsScreen::kMaxRows];
  const int count = game.optionsScreen.open ? optionsMenuRows(game.optionsScreen, game.settings.values, rows) : 0;
  if (count == game.shownMenuRows && std::equal(rows, rows + count, game.shownMenu)) return;
  std::copy(rows, rows + count, game.shownMenu);
  game.shownMenuRows = count;
  platform::showMenuRows(rows, count);
}

}  // namespace

void publishToPlatform(Game& game) {
  publishMenu(game);
  platform::ClaimedKeys keys;
  if (game.optionsScreen.open) {
    optionsClaimedKeys(game, keys);
  } else {
    for (int row = 0; row < game.bindings.count; ++row) {
      const BoundRow& bound = game.bindings.rows[row];
      if (bound.input.kind == InputKind::Key && exists(needsOf(bound.action), game.offers)) keys.add(bound.input.code);
    }
  }
  if (keys == game.claimedKeys) return;
  game.claimedKeys = keys;
  platform::claimKeys(keys);
}
