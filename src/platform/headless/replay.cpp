#include "platform/headless/replay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/headless/headless.h"
#include "platform/gamepad.h"
#include "platform/keys.h"

namespace platform::headless {
namespace {

struct KeyName {
  const char* name;
  int code;
};
constexpr KeyName kKeyNames[] = {
    {"W", key::W},         {"A", key::A},         {"S", key::S},       {"D", key::D},
    {"L", key::L},         {"R", key::R},         {"T", key::T},       {"Space", key::Space},
    {"Control", key::Control}, {"Escape", key::Escape}, {"Left", key::Left}, {"Up", key::Up},
    {"Right", key::Right}, {"Down", key::Down},   {"P", key::P},       {"F1", key::F1},
    {"F2", key::F2},       {"F3", key::F3},       {"F11", key::F11},   {"F12", key::F12},
};

bool parseKey(const std::string& word, int& code) {
  for (const KeyName& k : kKeyNames)
    if (word == k.name) {
      code = k.code;
      return true;
    }
  char* end = nullptr;
  const long value = std::strtol(word.c_str(), &end, 10);
  if (word.empty() || *end != '\0' || value < 0 || value > 100000) return false;
  code = static_cast<int>(value);
  return true;
}

std::string keyName(int code) {
  for (const KeyName& k : kKeyNames)
    if (code == k.code) return k.name;
  return std::to_string(code);
}

// Pads' axes and buttons by their names in platform/gamepad.h, in its order.
constexpr const char* kAxisNames[] = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};
static_assert(std::size(kAxisNames) == gamepad::kAxisCount);
constexpr const char* kButtonNames[] = {"A",         "B",          "X",      "Y",        "LeftShoulder",
                                        "RightShoulder", "Back",   "Start",  "LeftStick", "RightStick",
                                        "DpadUp",    "DpadDown",   "DpadLeft", "DpadRight", "Guide"};
static_assert(std::size(kButtonNames) == gamepad::kButtonCount);
constexpr const char* kTouchPhases[] = {"down", "move", "up", "cancel"};  // TouchPhase's order

template <size_t N>
bool parseName(const std::string& word, const char* const (&names)[N], int& index) {
  for (size_t i = 0; i < N; ++i)
    if (word == names[i]) {
      index = static_cast<int>(i);
      return true;
    }
  return false;
}

bool parseDown(std::istringstream& words, bool& down) {
  std::string word;
  if (!(words >> word) || (word != "down" && word != "up")) return false;
  down = word == "down";
  return true;
}

bool parsePad(std::istringstream& words, int& pad) { return words >> pad && pad >= 0 && pad < gamepad::kMaxPads; }

bool parseFinite(std::istringstream& words, float& value) { return words >> value && std::isfinite(value); }

// The words after the time and the type.
bool parseEvent(const std::string& type, std::istringstream& words, ScriptEvent& e) {
  using Type = ScriptEvent::Type;
  std::string word;
  if (type == "keydown" || type == "keyup") {
    e.type = type == "keydown" ? Type::KeyDown : Type::KeyUp;
    return words >> word && parseKey(word, e.a);
  }
  if (type == "move") {
    e.type = Type::Move;
    return static_cast<bool>(words >> e.a >> e.b);
  }
  if (type == "press" || type == "wheel") {
    e.type = type == "press" ? Type::Press : Type::Wheel;
    return static_cast<bool>(words >> e.a);
  }
  if (type == "focuslost" || type == "close") {
    e.type = type == "close" ? Type::Close : Type::FocusLost;
    return true;
  }
  if (type == "padaxis") {
    e.type = Type::PadAxis;
    return parsePad(words, e.a) && words >> word && parseName(word, kAxisNames, e.b) && parseFinite(words, e.x);
  }
  if (type == "padbutton") {
    e.type = Type::PadButton;
    return parsePad(words, e.a) && words >> word && parseName(word, kButtonNames, e.b) && parseDown(words, e.down);
  }
  if (type == "padremoved") {
    e.type = Type::PadRemoved;
    return parsePad(words, e.a);
  }
  if (type == "touch") {
    e.type = Type::Touch;
    return words >> word && parseName(word, kTouchPhases, e.b) && words >> e.a && parseFinite(words, e.x) &&
           parseFinite(words, e.y);
  }
  if (type == "control") {
    e.type = Type::Control;
    return words >> e.a && e.a >= 0 && parseDown(words, e.down);
  }
  return false;
}

std::string decimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));  // reads back to the same float
  return text;
}

}  // namespace

bool parseInputScript(const std::string& text, InputScript& script, std::string& error) {
  script.events.clear();
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  double previous = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    ScriptEvent e;
    char* end = nullptr;
    e.time = std::strtod(first.c_str(), &end);
    std::string type;
    bool ok = *end == '\0' && e.time >= previous && e.time < 1e9 && static_cast<bool>(words >> type);
    if (ok) ok = parseEvent(type, words, e);
    if (!ok) {
      error = "line " + std::to_string(number) + ": " + line;
      return false;
    }
    previous = e.time;
    script.events.push_back(e);
  }
  return true;
}

std::string formatInputScript(const InputScript& script) {
  std::string out;
  char time[32];
  for (const ScriptEvent& e : script.events) {
    std::snprintf(time, sizeof time, "%.6f ", e.time);
    out += time;
    switch (e.type) {
      case ScriptEvent::Type::KeyDown: out += "keydown " + keyName(e.a); break;
      case ScriptEvent::Type::KeyUp: out += "keyup " + keyName(e.a); break;
      case ScriptEvent::Type::Move: out += "move " + std::to_string(e.a) + " " + std::to_string(e.b); break;
      case ScriptEvent::Type::Press: out += "press " + std::to_string(e.a); break;
      case ScriptEvent::Type::Wheel: out += "wheel " + std::to_string(e.a); break;
      case ScriptEvent::Type::FocusLost: out += "focuslost"; break;
      case ScriptEvent::Type::Close: out += "close"; break;
      case ScriptEvent::Type::PadAxis:
        out += "padaxis " + std::to_string(e.a) + " " + kAxisNames[e.b] + " " + decimal(e.x);
        break;
      case ScriptEvent::Type::PadButton:
        out += "padbutton " + std::to_string(e.a) + " " + kButtonNames[e.b] + (e.down ? " down" : " up");
        break;
      case ScriptEvent::Type::PadRemoved: out += "padremoved " + std::to_string(e.a); break;
      case ScriptEvent::Type::Touch:
        out += std::string("touch ") + kTouchPhases[e.b] + " " + std::to_string(e.a) + " " + decimal(e.x) + " " +
               decimal(e.y);
        break;
      case ScriptEvent::Type::Control: out += "control " + std::to_string(e.a) + (e.down ? " down" : " up"); break;
    }
    out += '\n';
  }
  return out;
}

void ScriptPlayer::pushDue(double seconds) {
  for (; next_ < script_.events.size() && script_.events[next_].time <= seconds; ++next_) {
    const ScriptEvent& e = script_.events[next_];
    switch (e.type) {
      case ScriptEvent::Type::KeyDown: pushKeyDown(e.a); break;
      case ScriptEvent::Type::KeyUp: pushKeyUp(e.a); break;
      case ScriptEvent::Type::Move: pushMouseMove(e.a, e.b); break;
      case ScriptEvent::Type::Press: pushMousePress(e.a); break;
      case ScriptEvent::Type::Wheel: pushMouseWheel(e.a); break;
      case ScriptEvent::Type::FocusLost: pushFocusLost(); break;
      case ScriptEvent::Type::Close: pushWindowClose(); break;
      case ScriptEvent::Type::PadAxis: pushGamepadAxis(e.a, e.b, e.x); break;
      case ScriptEvent::Type::PadButton: pushGamepadButton(e.a, e.b, e.down); break;
      case ScriptEvent::Type::PadRemoved: pushGamepadRemoved(e.a); break;
      case ScriptEvent::Type::Touch:
        pushTouch({.phase = static_cast<TouchPhase>(e.b), .id = e.a, .x = e.x, .y = e.y});
        break;
      case ScriptEvent::Type::Control: pushControlButton(e.a, e.down); break;
    }
  }
}

}  // namespace platform::headless
