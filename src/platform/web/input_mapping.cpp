// The browser's keys, buttons and wheel in the game's numbering.
#include <cstring>

#include "platform/keys.h"
#include "platform/web/input_mapping.h"

namespace platform::web {
namespace {

// Keys without a character of their own: as on the desktop, a code above every named one plus
// the key's USB usage number.
constexpr int kOtherKeyBase = 0x1000;

struct NamedCode {
  const char* code;
  int key;
  bool named;  // a key the game acts on
};

constexpr NamedCode kCodes[] = {
    {"Escape", key::Escape, true},     {"Space", key::Space, true},
    {"ArrowLeft", key::Left, true},    {"ArrowUp", key::Up, true},
    {"ArrowRight", key::Right, true},  {"ArrowDown", key::Down, true},
    {"ControlLeft", key::Control, true}, {"ControlRight", key::Control, true},
    {"Minus", '-', false},             {"Equal", '=', false},
    {"BracketLeft", '[', false},       {"BracketRight", ']', false},
    {"Backslash", '\\', false},        {"Semicolon", ';', false},
    {"Quote", '\'', false},            {"Backquote", '`', false},
    {"Comma", ',', false},             {"Period", '.', false},
    {"Slash", '/', false},
    {"Enter", kOtherKeyBase + 40, false},      {"Backspace", kOtherKeyBase + 42, false},
    {"Tab", kOtherKeyBase + 43, false},        {"CapsLock", kOtherKeyBase + 57, false},
    {"Insert", kOtherKeyBase + 73, false},     {"Home", kOtherKeyBase + 74, false},
    {"PageUp", kOtherKeyBase + 75, false},     {"Delete", kOtherKeyBase + 76, false},
    {"End", kOtherKeyBase + 77, false},        {"PageDown", kOtherKeyBase + 78, false},
    {"ShiftLeft", kOtherKeyBase + 225, false}, {"AltLeft", kOtherKeyBase + 226, false},
    {"MetaLeft", kOtherKeyBase + 227, false},  {"ShiftRight", kOtherKeyBase + 229, false},
    {"AltRight", kOtherKeyBase + 230, false},  {"MetaRight", kOtherKeyBase + 231, false},
};

// Letters the game acts on; the other letters reach it too, but keep their page defaults.
bool gameLetter(char letter) { return std::strchr("WASDLRTP", letter) != nullptr; }

}  // namespace

int keyCode(const char* code, bool& named) {
  named = false;
  const size_t length = std::strlen(code);
  if (length == 4 && std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z') {
    named = gameLetter(code[3]);
    return code[3];
  }
  if (length == 6 && std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9') return code[5];
  if (code[0] == 'F' && length >= 2 && length <= 3) {
    int number = 0;
    for (size_t i = 1; i < length; ++i) {
      if (code[i] < '0' || code[i] > '9') return kOtherKeyBase;
      number = number * 10 + (code[i] - '0');
    }
    if (number >= 1 && number <= 12) {
      const int key = key::F1 + number - 1;
      named = key == key::F1 || key == key::F2 || key == key::F3 || key == key::F12;
      return key;
    }
  }
  for (const NamedCode& entry : kCodes)
    if (std::strcmp(code, entry.code) == 0) {
      named = entry.named;
      return entry.key;
    }
  return kOtherKeyBase;  // a key the desktop would not know either
}

// The page counts left 0, middle 1, right 2; the game counts left 0, right 1, middle 2.
int buttonIndex(unsigned short domButton) {
  switch (domButton) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    default: return domButton;
  }
}

// One notch of an ordinary wheel is a delta of 120, whatever unit the browser reports in; a
// turn away from the user is a negative notch, as on the desktop.
int wheelNotches(double deltaY, unsigned long deltaMode) {
  double scale = 1.2;                                // pixels: 100 a notch
  if (deltaMode == kDeltaLine) scale = 40.0;         // lines: 3 a notch
  else if (deltaMode == kDeltaPage) scale = 120.0;  // pages: 1 a notch
  const int delta = static_cast<int>(-deltaY * scale);
  return -(delta / 120);
}

}  // namespace platform::web
