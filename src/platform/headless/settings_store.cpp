// The player's settings in memory: the tests set the stored text, read what the game saved and
// make saving fail. Or in a file of the test's choosing, kept as the desktop keeps it.
#include "platform/settings_store.h"

#include <algorithm>
#include <optional>

#include "platform/desktop/settings_file.h"
#include "platform/headless/headless.h"

namespace platform {
namespace {

std::optional<std::string> gStored, gDamaged;
bool gUnreadable = false, gSaving = true;
std::string gFile;  // "": in memory

}  // namespace

namespace headless {

void setStoredSettings(std::optional<std::string> text) { gStored = std::move(text); }
const std::optional<std::string>& storedSettings() { return gStored; }
const std::optional<std::string>& damagedSettingsCopy() { return gDamaged; }
void setSettingsUnreadable(bool unreadable) { gUnreadable = unreadable; }
void setSettingsSaving(bool works) { gSaving = works; }
void useSettingsFile(std::string path) { gFile = std::move(path); }
void resetSettingsStore() {
  gFile.clear();
  gStored.reset();
  gDamaged.reset();
  gUnreadable = false;
  gSaving = true;
}

}  // namespace headless

StoredSettings loadSettings(size_t limit) {
  if (!gFile.empty()) return settings_file::load(gFile, limit);
  StoredSettings loaded;
  if (gUnreadable) {
    loaded.status = StoredSettings::Status::Unreadable;
    loaded.reason = "the test made it unreadable";
  } else if (gStored) {
    loaded.status = StoredSettings::Status::Read;
    loaded.bytes.assign(gStored->begin(), gStored->begin() + std::min(gStored->size(), limit + 1));
  }
  return loaded;
}

bool keepDamagedSettings() {
  if (!gFile.empty()) return settings_file::keepDamaged(gFile);
  if (!gStored) return false;
  gDamaged = gStored;
  return true;
}

bool saveSettings(std::string_view text) {
  if (!gFile.empty()) return settings_file::save(gFile, text);
  if (gSaving) gStored = std::string(text);
  return gSaving;
}

std::string settingsLocation() { return gFile.empty() ? "memory" : gFile; }

}  // namespace platform
