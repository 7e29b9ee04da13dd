// The player's settings in the desktop's configuration folder; with no home folder, nowhere.
#include "platform/settings_store.h"

#include <cstdlib>

#include "platform/desktop/settings_file.h"

namespace platform {
namespace {

// Built on the first call and kept, so a later change to the environment does not move the file;
// an empty path means there is nowhere to store.
const std::string& settingsPath() {
  static const std::string path = settings_file::path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  return path;
}

}  // namespace

StoredSettings loadSettings(size_t limit) {
  if (settingsPath().empty()) return {.status = StoredSettings::Status::Nowhere};
  return settings_file::load(settingsPath(), limit);
}
// The empty path is tested first, so without a place to store this returns false and touches no
// file.
bool keepDamagedSettings() { return !settingsPath().empty() && settings_file::keepDamaged(settingsPath()); }
bool saveSettings(size_t limit, const SettingsMerge& merge) {
  return !settingsPath().empty() && settings_file::save(settingsPath(), limit, merge);
}
bool settingsChangedElsewhere() { return false; }
std::string settingsLocation() { return settingsPath().empty() ? "memory" : settingsPath(); }

}  // namespace platform
