/*
 * Turns key codes into text and text back into codes. Both directions try kKeyNames first, then
 * the F keys, then single printable characters, so a table name wins over the other two forms.
 */
#include "platform/input_names.h"

#include <cstdio>

namespace platform {

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool nameOfKey(int code, std::span<char> out) {
  for (const KeyName& named : kKeyNames)
    if (named.code == code) {
      std::snprintf(out.data(), out.size(), "%s", named.name);
      return true;
    }
  if (code >= key::F1 && code < key::F1 + kFunctionKeys) {
    std::snprintf(out.data(), out.size(), "F%d", code - key::F1 + 1);
    return true;
  }
  // Unless the table names them, codes 'a' to 'z' are refused, since keyOfName folds letters to
  // upper case: "w" is read as 'W'.
  if (code > ' ' && code < 127 && !(code >= 'a' && code <= 'z')) {
    std::snprintf(out.data(), out.size(), "%c", static_cast<char>(code));
    return true;
  }
  return false;
}

bool keyOfName(std::string_view name, int& code) {
  for (const KeyName& named : kKeyNames)
    if (sameLetters(name, named.name)) {
      code = named.code;
      return true;
    }
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int number = 0;
    for (const char c : name.substr(1)) {
      // Testing the bound before each further digit keeps a long run of digits from overflowing
      // number.
      if (c < '0' || c > '9' || number > kFunctionKeys) return false;
      number = number * 10 + (c - '0');
    }
    if (number < 1 || number > kFunctionKeys) return false;
    code = key::F1 + number - 1;
    return true;
  }
  if (name.size() == 1 && name[0] > ' ' && name[0] < 127) {
    const char c = name[0];
    code = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    return true;
  }
  return false;
}

}  // namespace platform
