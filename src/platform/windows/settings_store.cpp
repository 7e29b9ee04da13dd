// The player's settings in the user's roaming application data: %APPDATA%\Tavrelle\settings.ini.
#include "platform/settings_store.h"

#include "platform/desktop/settings_file.h"
#include "platform/windows/windows.h"

namespace platform {
namespace {

const std::string& settingsPath() {
  // Worked out once, on the first call, and kept for the whole run, so loading, saving and the
  // shown location all agree on one file. An empty folder falls back to "./Tavrelle/settings.ini",
  // relative to the working folder.
  static const std::string path = [] {
    const std::string appData = windows::userFolder(true);
    return (appData.empty() ? std::string(".") : appData) + "/Tavrelle/settings.ini";
  }();
  return path;
}

}  // namespace

StoredSettings loadSettings(size_t limit) { return settings_file::load(settingsPath(), limit); }
bool keepDamagedSettings() { return settings_file::keepDamaged(settingsPath()); }
bool saveSettings(size_t limit, const SettingsMerge& merge) { return settings_file::save(settingsPath(), limit, merge); }
bool settingsChangedElsewhere() { return false; }
std::string settingsLocation() {
  // A copy, so that the backslashes are for display only and the path the file calls use keeps its
  // forward slashes.
  std::string shown = settingsPath();
  for (char& c : shown)
    if (c == '/') c = '\\';
  return shown;
}

}  // namespace platform
