#include "app/settings/player_settings.h"

#include "formats/settings_text.h"
#include "platform/log.h"
#include "platform/settings_store.h"

void loadPlayerSettings(PlayerSettings& settings) {
  settings = {};
  const platform::StoredSettings stored = platform::loadSettings(formats::kSettingsTextMaxBytes);
  std::string problem;
  switch (stored.status) {
    case platform::StoredSettings::Status::Missing: return;
    case platform::StoredSettings::Status::Unreadable: problem = "cannot be read: " + stored.reason; break;
    case platform::StoredSettings::Status::Read: {
      SettingsReading reading = readSettings(stored.bytes);
      settings.values = std::move(reading.settings);
      if (!reading.nothingRead) settings.text.assign(stored.bytes.begin(), stored.bytes.end());
      if (reading.problem.empty()) return;
      problem = "could not all be read: " + reading.problem;
      break;
    }
  }
  // Before anything is saved over them (even settings this process cannot read: a link to them
  // needs no permission to read).
  const std::string location = platform::settingsLocation();
  const bool kept = platform::keepDamagedSettings();
  platform::log("Settings: %s %s; defaults are used for the rest.%s", location.c_str(), problem.c_str(),
                kept ? (" A copy is kept as " + location + ".bad.").c_str() : "");
  settings.message = kSettingsNotAllReadMessage;
}

bool savePlayerSettings(PlayerSettings& settings) {
  std::string text = writeSettings(settings.values, settings.text);
  if (!platform::saveSettings(text)) {
    if (settings.message != kSettingsNotSavedMessage)
      platform::log("Settings: %s cannot be saved; they hold until the game ends.",
                    platform::settingsLocation().c_str());
    settings.message = kSettingsNotSavedMessage;
    return false;
  }
  settings.text = std::move(text);
  if (settings.message == kSettingsNotSavedMessage) settings.message.clear();
  return true;
}
