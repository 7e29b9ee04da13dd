#pragma once
// The settings in force and their keeping: read once at start-up from the platform's store, saved
// there when a setting changes. Replays, tests and benchmarks never read them: they play with
// the defaults, so a replay gives the same hash on every machine.
#include <string>

#include "app/settings/settings.h"

struct PlayerSettings {
  Settings values;
  // The text as last read or saved: its comments and unknown lines are written back.
  std::string text;
  // The values of that text: a save writes only what differs from them, over the text stored by
  // then, so a change another game or the player's editor made meanwhile stays.
  Settings inStore;
  std::vector<std::string> unreadKeys;  // rows of that text whose values could not be read: saved too
  // What the options screen says about the settings, "" when there is nothing to say: that they
  // could not all be read, or cannot be saved.
  std::string message;
  // Read from the platform's store at the start and saved there when they change; the replays,
  // the tests and the benchmarks keep nothing.
  bool kept = false;
};

// Reads the store. No stored settings: the defaults, nothing logged. Settings that cannot all be
// read: the defaults for what could not be, one log line and the message, and the damaged text
// kept beside before anything is saved over it.
void loadPlayerSettings(PlayerSettings& settings);
// Saves the settings this game changed over the stored ones, and takes into force what others
// changed meanwhile; when they cannot be saved they still hold for this run, and the message says
// so. False then.
bool savePlayerSettings(PlayerSettings& settings);
// Takes into force what another game saved (its storage event in the browser).
void reloadPlayerSettings(PlayerSettings& settings);

constexpr const char* kSettingsNotAllReadMessage =
    "The settings could not all be read: defaults are used for the rest.";
constexpr const char* kSettingsNotSavedMessage = "The settings cannot be saved: they hold until the game ends.";
