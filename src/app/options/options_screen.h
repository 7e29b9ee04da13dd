#pragma once
// Room app/options/: the options screen, its rows and pages, its drawing and the devices on it.
// The options screen as the player moves through it: pages, rows, the focus, values changed left
// and right, inputs rebound. Plain logic on the settings, told by commands that every device
// makes (arrows, d-pad, taps); the devices' wiring and the drawing are elsewhere.
#include <span>

#include "app/settings/settings.h"
#include "platform/gamepad.h"

// The page's last two rows reset the page and every page.
enum class OptionsRowKind { Setting, Binding, ResetPage, ResetAll };

struct OptionsRow {
  OptionsRowKind kind;
  const SettingRow* setting = nullptr;  // Setting
  Action action = Action::Quit;         // Binding, on the page's device
};

// What a device asks of the screen.
enum class OptionsCommand { Up, Down, Left, Right, Accept, Back, NextPage, PreviousPage };

struct OptionsScreen {
  static constexpr int kMaxRows = 24;
  static constexpr int kNoticeBytes = 128;

  bool open = false;
  SettingsPage page = SettingsPage::Look;
  int focus = 0;                 // the row with the focus
  bool waitingForInput = false;  // "press the new input" for the focused action
  bool askingToReset = false;    // a reset row was selected once: the next select resets
  Device device = Device::KeyboardMouse;  // the hands on the screen: the question names their key
  platform::gamepad::PadFamily padFamily = platform::gamepad::PadFamily::Unknown;  // a pad's, by its labels
  // What the last change did beyond itself ("F2 now toggles the help; F1 went to scent view"),
  // or why it was refused; "" when there is nothing to say.
  char notice[kNoticeBytes] = {};
};

// What the screen shows of a row: its words and its value ("1.5x", "on", "W, Up"; "Press the new
// input" while one is awaited for it). Formatted into the line, without allocating.
struct OptionsLine {
  const char* label = "";
  char value[64] = {};
  bool focused = false;
};
// A pad's inputs by the labels of the family connected (app/controls/pad_labels.h) where it is known.
void optionsLine(const OptionsScreen& screen, const Settings& settings, const OptionsRow& row, bool focused,
                 OptionsLine& line, platform::gamepad::PadFamily family = platform::gamepad::PadFamily::Unknown);
constexpr const char* kPressTheNewInput = "Press a new input";

const char* pageTitle(SettingsPage page);
// How the hands on the screen work it: their select ("Press Enter", "Press A", "Tap") and the
// line of hints under the rows.
struct HandsWords {
  const char* select;
  const char* hint;
};
HandsWords handsWords(Device device, platform::gamepad::PadFamily family = platform::gamepad::PadFamily::Unknown);
// What the row does, in one line: shown under the rows while it has the focus.
const char* rowDescription(const OptionsRow& row, SettingsPage page);
// A page's rows, in order, into `rows` (at least OptionsScreen::kMaxRows); their count.
int optionsRows(SettingsPage page, std::span<OptionsRow> rows);

void openOptions(OptionsScreen& screen);
// Carries out a command; true when a setting changed (the caller saves the settings and applies
// them). While an input is awaited, every command but Back is left alone, and Back gives up.
bool optionsCommand(OptionsScreen& screen, Settings& settings, OptionsCommand command);
// The input pressed while one is awaited: bound to the focused action in place of its first input
// on the page's device. An input another action had takes that first input in exchange (the
// notice says so). Refused, with a notice, when it would leave an action that must stay bound
// without a key. Inputs of other devices are not taken: true when a setting changed.
bool optionsInput(OptionsScreen& screen, Settings& settings, Input input);
