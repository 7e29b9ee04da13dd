// The player's settings in memory: the tests set the stored text, read what the game saved, make
// saving fail, or change the text as another game would. Or in a file of the test's choosing,
// kept as the desktop keeps it.
#include "platform/settings_store.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/desktop/settings_file.h"
#include "platform/headless/headless.h"

namespace platform {
namespace {

std::optional<std::string> gStored, gDamaged;
bool gUnreadable = false, gSaving = true, gNowhere = false, gChangedElsewhere = false;
std::string gFile;  // "": in memory

StoredSettings loadFromMemory(size_t limit) {
  StoredSettings loaded;
  if (gNowhere) {
    loaded.status = StoredSettings::Status::Nowhere;
  } else if (gUnreadable) {
    loaded.status = StoredSettings::Status::Unreadable;
    loaded.reason = "the test made it unreadable";
  } else if (gStored) {
    loaded.status = StoredSettings::Status::Read;
    loaded.bytes.assign(gStored->begin(), gStored->begin() + std::min(gStored->size(), limit + 1));
  }
  return loaded;
}

}  // namespace

namespace headless {

void setStoredSettings(std::optional<std::string> text) { gStored = std::move(text); }
void changeSettingsElsewhere(std::string text) {
  gStored = std::move(text);
  gChangedElsewhere = true;
}
const std::optional<std::string>& storedSettings() { return gStored; }
const std::optional<std::string>& damagedSettingsCopy() { return gDamaged; }
void setSettingsUnreadable(bool unreadable) { gUnreadable = unreadable; }
void setSettingsSaving(bool works) { gSaving = works; }
void setSettingsNowhere(bool nowhere) { gNowhere = nowhere; }
void useSettingsFile(std::string path) { gFile = std::move(path); }
void resetSettingsStore() {
  gFile.clear();
  gStored.reset();
  gDamaged.reset();
  gUnreadable = false;
  gSaving = true;
  gNowhere = false;
  gChangedElsewhere = false;
}

}  // namespace headless

StoredSettings loadSettings(size_t limit) {
  if (!gFile.empty()) return settings_file::load(gFile, limit);
  return loadFromMemory(limit);
}

bool keepDamagedSettings() {
  if (!gFile.empty()) return settings_file::keepDamaged(gFile);
  if (!gStored || gDamaged) return false;  // one copy in memory, never replaced
  gDamaged = gStored;
  return true;
}

bool saveSettings(size_t limit, const SettingsMerge& merge) {
  if (!gFile.empty()) return settings_file::save(gFile, limit, merge);
  if (!gSaving || gNowhere) return false;
  const std::optional<std::string> text = merge(loadFromMemory(limit));
  if (text) gStored = *text;
  return text.has_value();
}

bool settingsChangedElsewhere() { return std::exchange(gChangedElsewhere, false); }

std::string settingsLocation() { return gFile.empty() ? "memory" : gFile; }

}  // namespace platform
