// The player's settings in the desktop's configuration folder.
#include "platform/settings_store.h"

#include <cstdlib>

#include "platform/desktop/settings_file.h"

namespace platform {
namespace {

const std::string& settingsPath() {
  static const std::string path = settings_file::path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  return path;
}

}  // namespace

StoredSettings loadSettings(size_t limit) { return settings_file::load(settingsPath(), limit); }
bool keepDamagedSettings() { return settings_file::keepDamaged(settingsPath()); }
bool saveSettings(std::string_view text) { return settings_file::save(settingsPath(), text); }
std::string settingsLocation() { return settingsPath(); }

}  // namespace platform
