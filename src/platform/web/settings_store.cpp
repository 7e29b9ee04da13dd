// The player's settings in the browser's local storage, through the page's settingsStorage (Module.page):
// the same text as the desktop's settings.ini.
#include "platform/settings_store.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace platform {
namespace {

constexpr const char* kKey = "tavrelle.settings";
constexpr const char* kDamagedKey = "tavrelle.settings.bad";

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
  loaded.status = StoredSettings::Status::Read;
  loaded.bytes.resize(std::min(static_cast<size_t>(length), limit + 1) + 1);
  copyStored(kKey, reinterpret_cast<char*>(loaded.bytes.data()), static_cast<int>(loaded.bytes.size()));
  loaded.bytes.pop_back();  // the zero
  return loaded;
}

bool keepDamagedSettings() {
  const int length = storedLength(kKey);
  if (length < 0) return false;
  std::string text(static_cast<size_t>(length) + 1, '\0');
  copyStored(kKey, text.data(), static_cast<int>(text.size()));
  text.pop_back();
  return store(kDamagedKey, text.data(), static_cast<int>(text.size())) == 1;
}

bool saveSettings(std::string_view text) { return store(kKey, text.data(), static_cast<int>(text.size())) == 1; }

std::string settingsLocation() { return "the browser's storage"; }

}  // namespace platform
