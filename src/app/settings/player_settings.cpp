/*
 * Loads, saves and reloads the player's settings through the platform's store. Text that was read
 * goes through takeText, which replaces the values in force, the copy of the stored values, the
 * unread keys and the text together, so that they describe the same state. A save works out its
 * changes from that copy and merges them into what the store holds by then. Loading and saving
 * report trouble through the message; reloading leaves it alone.
 */
#include "app/settings/player_settings.h"

#include "formats/settings_text.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace {

// Moves the settings and keys out of `reading` but not its problem, which loadPlayerSettings still
// checks afterwards.
void takeText(PlayerSettings& settings, std::span<const uint8_t> bytes, SettingsReading& reading) {
  settings.values = std::move(reading.settings);
  settings.inStore = settings.values;
  settings.unreadKeys = std::move(reading.unreadKeys);
  settings.text.clear();
  if (!reading.nothingRead) settings.text.assign(bytes.begin(), bytes.end());
}

}  // namespace

void loadPlayerSettings(PlayerSettings& settings) {
  // Resets every field, so a `kept` flag set before this call is lost.
  settings = {};
  const platform::StoredSettings stored = platform::loadSettings(formats::kSettingsTextMaxBytes);
  std::string problem;
  switch (stored.status) {
    case platform::StoredSettings::Status::Missing: return;
    case platform::StoredSettings::Status::Nowhere:
      platform::log("Settings: no home folder was found; they hold until the game ends.");
      settings.message = kSettingsNotSavedMessage;
      return;
    case platform::StoredSettings::Status::Unreadable: problem = "cannot be read: " + stored.reason; break;
    case platform::StoredSettings::Status::Read: {
      SettingsReading reading = readSettings(stored.bytes);
      takeText(settings, stored.bytes, reading);
      if (reading.problem.empty()) return;
      problem = "could not all be read: " + reading.problem;
      break;
    }
  }
  // Before anything is saved over them (even settings this process cannot read: a copy of them
  // is kept where it can be).
  const std::string location = platform::settingsLocation();
  // Done before the log line, which mentions a copy only when one was made.
  const bool kept = platform::keepDamagedSettings();
  platform::log("Settings: %s %s; defaults are used for the rest.%s", location.c_str(), problem.c_str(),
                kept ? (" A copy is kept as " + location + ".bad.").c_str() : "");
  settings.message = kSettingsNotAllReadMessage;
}

bool savePlayerSettings(PlayerSettings& settings) {
  // Both are written over the same text, so they differ only where the values do.
  const std::string before = writeSettings(settings.inStore, settings.text);
  const std::string after = writeSettings(settings.values, settings.text);
  std::string merged;
  const bool saved = platform::saveSettings(formats::kSettingsTextMaxBytes, [&](const platform::StoredSettings& now) {
    using Status = platform::StoredSettings::Status;
    // An empty optional gives the store no text to write.
    if (now.status == Status::Nowhere) return std::optional<std::string>();
    formats::SettingsTextFaults faults;
    formats::readSettingsText(now.bytes, faults);
    // What the rewrite leaves out (lines that are not settings, a text it cannot read) is kept
    // beside first; what cannot be kept is not replaced.
    const bool unreadable = now.status == Status::Unreadable;
    if (unreadable && !platform::keepDamagedSettings()) return std::optional<std::string>();
    if (!unreadable && faults.any()) platform::keepDamagedSettings();
    // An unreadable or oversized text is not merged into; the result is then built from an empty
    // one.
    const std::string_view current = unreadable || faults.tooLarge
                                         ? ""
                                         : std::string_view(reinterpret_cast<const char*>(now.bytes.data()), now.bytes.size());
    merged = formats::mergeSettingsText(current, before, after, settings.unreadKeys);
    return std::optional<std::string>(merged);
  });
  if (!saved) {
    // The message doubles as a marker: repeated failures log only once.
    if (settings.message != kSettingsNotSavedMessage)
      platform::log("Settings: %s cannot be saved; they hold until the game ends.",
                    platform::settingsLocation().c_str());
    settings.message = kSettingsNotSavedMessage;
    return false;
  }
  // The store now holds exactly our own text, so the values in force need no second reading.
  if (merged == after) {
    settings.text = std::move(merged);
    settings.inStore = settings.values;
    settings.unreadKeys.clear();
  } else {
    // Others wrote meanwhile: what they changed is in force too.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(merged.data()), merged.size());
    SettingsReading reading = readSettings(bytes);
    takeText(settings, bytes, reading);
  }
  // Only the notice about saving is withdrawn; one about unread settings stays.
  if (settings.message == kSettingsNotSavedMessage) settings.message.clear();
  return true;
}

void reloadPlayerSettings(PlayerSettings& settings) {
  const platform::StoredSettings stored = platform::loadSettings(formats::kSettingsTextMaxBytes);
  // With nothing readable in the store, the settings in force stay as they are.
  if (stored.status != platform::StoredSettings::Status::Read) return;
  SettingsReading reading = readSettings(stored.bytes);
  takeText(settings, stored.bytes, reading);
}
