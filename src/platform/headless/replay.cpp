#include "platform/headless/replay.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/headless/headless.h"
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
    if (ok) {
      std::string word;
      if (type == "keydown" || type == "keyup") {
        e.type = type == "keydown" ? ScriptEvent::Type::KeyDown : ScriptEvent::Type::KeyUp;
        ok = static_cast<bool>(words >> word) && parseKey(word, e.a);
      } else if (type == "move") {
        e.type = ScriptEvent::Type::Move;
        ok = static_cast<bool>(words >> e.a >> e.b);
      } else if (type == "press") {
        e.type = ScriptEvent::Type::Press;
        ok = static_cast<bool>(words >> e.a);
      } else if (type == "wheel") {
        e.type = ScriptEvent::Type::Wheel;
        ok = static_cast<bool>(words >> e.a);
      } else if (type == "focuslost") {
        e.type = ScriptEvent::Type::FocusLost;
      } else if (type == "close") {
        e.type = ScriptEvent::Type::Close;
      } else {
        ok = false;
      }
    }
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
    }
  }
}

}  // namespace platform::headless
