// The player's settings in the browser's local storage, through the page's settingsStorage (Module.page):
// the same text as the desktop's settings.ini. A save reads the storage again and writes in the
// same call, so no other tab's save comes between; another tab's save is told by the page's
// storage event.
#include "platform/settings_store.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "formats/settings_text.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr const char* kKey = "tavrelle.settings";
constexpr const char* kDamagedKeys[] = {"tavrelle.settings.bad", "tavrelle.settings.bad.2", "tavrelle.settings.bad.3"};

// The stored text's length in UTF-8 bytes; -1 when there is none, -2 when the storage refuses.
EM_JS(int, storedLength, (const char* key), {
  var text = Module["page"]["settingsStorage"](UTF8ToString(key));
  if (text === false) return -2;
  return text === null ? -1 : lengthBytesUTF8(text);
});

// The stored text into `out`, at most `size` - 1 bytes and a zero.
EM_JS(void, copyStored, (const char* key, char* out, int size), {
  stringToUTF8(Module["page"]["settingsStorage"](UTF8ToString(key)) || "", out, size);
});

EM_JS(int, store, (const char* key, const char* text, int length), {
  var bytes = HEAPU8.subarray(text, text + length);
  return Module["page"]["settingsStorage"](UTF8ToString(key), new TextDecoder().decode(bytes)) === true ? 1 : 0;
});

EM_JS(int, changedInAnotherTab, (), { return Module["page"]["settingsChangedElsewhere"]() ? 1 : 0; });

// The text under `key`, at most `limit` bytes of it; false when there is none.
bool stored(const char* key, size_t limit, std::string& text) {
  const int length = storedLength(key);
  if (length < 0) return false;
  text.assign(std::min(static_cast<size_t>(length), limit) + 1, '\0');
  copyStored(key, text.data(), static_cast<int>(text.size()));
  text.pop_back();  // the zero
  return true;
}

}  // namespace

StoredSettings loadSettings(size_t limit) {
  StoredSettings loaded;
  const int length = storedLength(kKey);
  if (length == -1) return loaded;
  if (length == -2) {
    loaded.status = StoredSettings::Status::Unreadable;
    loaded.reason = "the browser's storage refused";
    return loaded;
  }
  std::string text;
  stored(kKey, limit + 1, text);
  loaded.status = StoredSettings::Status::Read;
  loaded.bytes.assign(text.begin(), text.end());
  return loaded;
}

// The origin's storage is small (some 5 MB): a damaged text larger than any settings file is not
// kept a second time, and an earlier copy is never replaced.
bool keepDamagedSettings() {
  const int length = storedLength(kKey);
  if (length < 0) return false;
  if (static_cast<size_t>(length) > formats::kSettingsTextMaxBytes) {
    log("Settings: the damaged text (%d bytes) is larger than a settings file can be; no copy is kept.", length);
    return false;
  }
  std::string damaged, kept;
  stored(kKey, formats::kSettingsTextMaxBytes, damaged);
  for (const char* copy : kDamagedKeys) {
    if (stored(copy, formats::kSettingsTextMaxBytes, kept)) {
      if (kept == damaged) return true;
      continue;
    }
    return store(copy, damaged.data(), static_cast<int>(damaged.size())) == 1;
  }
  return false;
}

bool saveSettings(size_t limit, const SettingsMerge& merge) {
  const std::optional<std::string> text = merge(loadSettings(limit));
  return text && store(kKey, text->data(), static_cast<int>(text->size())) == 1;
}

bool settingsChangedElsewhere() { return changedInAnotherTab() == 1; }

std::string settingsLocation() { return "the browser's storage"; }

}  // namespace platform
