/*
 * Turns input scripts, text with one timed event per line, into events and back, and plays them
 * into the headless input queue. Both directions are driven by the kLines table: a row's word
 * selects it, its shape gives the starting event, and its fields are read or written in the order
 * listed. A new kind of line therefore needs a row, and a new kind of field needs a case in both
 * parseField and formatField. The parser accepts only times that never go backwards, and the
 * player relies on that order to stop at the first event not yet due.
 */
#include "platform/headless/replay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <sstream>

#include "platform/headless/headless.h"
#include "platform/gamepad.h"
#include "platform/input_names.h"

namespace platform::headless {
namespace {

// A key by its name (platform/input_names.h), or by its code where it has none.
bool parseKey(const std::string& word, int& code) {
  // Names are tried first, so a word that is both a name and a number is taken as the name.
  if (keyOfName(word, code)) return true;
  char* end = nullptr;
  const long value = std::strtol(word.c_str(), &end, 10);
  // The whole word must be a number: "12x" stops at the x and fails. An empty word also ends at
  // '\0', so it needs its own test.
  if (word.empty() || *end != '\0' || value < 0 || value > 100000) return false;
  code = static_cast<int>(value);
  return true;
}

std::string keyName(int code) {
  char name[16];
  return nameOfKey(code, name) ? name : std::to_string(code);
}

constexpr const char* kTouchPhases[] = {"down", "move", "up", "cancel"};  // TouchPhase's order

bool parseName(const std::string& word, std::span<const char* const> names, int& index) {
  for (size_t i = 0; i < names.size(); ++i)
    if (word == names[i]) {
      index = static_cast<int>(i);
      return true;
    }
  return false;
}

// The pads' buttons and axes by their replay words.
bool parsePadWord(const std::string& word, std::span<const PadInputNames> names, int& index) {
  for (size_t i = 0; i < names.size(); ++i)
    if (word == names[i].word) {
      index = static_cast<int>(i);
      return true;
    }
  return false;
}

// A line of a script: its word, the event it makes and the words that follow, in order.
enum class Field { KeyName, Code, Dx, Dy, Notches, Pad, AxisName, ButtonName, Value, Down, Phase, TouchId, TouchX, TouchY };
// fields holds at most four entries, and only the first fieldCount of them count; the rest are
// zero-filled and would read as KeyName.
struct LineKind {
  const char* word;
  InputEvent shape;  // kind and source; a Down field turns a press into a release
  Field fields[4];
  int fieldCount;
};
constexpr InputEvent kindOf(EventKind kind) { return eventOf(kind, 0); }
constexpr LineKind kLines[] = {
    {"keydown", pressOf(Source::Key, 0, 0), {Field::KeyName}, 1},
    {"keyup", releaseOf(Source::Key, 0, 0), {Field::KeyName}, 1},
    {"move", kindOf(EventKind::MouseMove), {Field::Dx, Field::Dy}, 2},
    {"press", pressOf(Source::MouseButton, 0, 0), {Field::Code}, 1},
    {"release", releaseOf(Source::MouseButton, 0, 0), {Field::Code}, 1},
    {"wheel", kindOf(EventKind::MouseWheel), {Field::Notches}, 1},
    {"focuslost", kindOf(EventKind::FocusLost), {}, 0},
    {"close", kindOf(EventKind::WindowClose), {}, 0},
    {"padaxis", kindOf(EventKind::PadAxis), {Field::Pad, Field::AxisName, Field::Value}, 3},
    {"padbutton", pressOf(Source::PadButton, 0, 0), {Field::Pad, Field::ButtonName, Field::Down}, 3},
    {"padremoved", kindOf(EventKind::PadRemoved), {Field::Pad}, 1},
    {"touch", kindOf(EventKind::Touch), {Field::Phase, Field::TouchId, Field::TouchX, Field::TouchY}, 4},
    {"control", pressOf(Source::PageButton, 0, 0), {Field::Code, Field::Down}, 2},
};

// A row with a Down field covers both press and release, the direction being a word on the line;
// "keydown" and "keyup" need a row each.
bool hasDown(const LineKind& line) {
  for (int i = 0; i < line.fieldCount; ++i)
    if (line.fields[i] == Field::Down) return true;
  return false;
}

bool isButton(EventKind kind) { return kind == EventKind::Press || kind == EventKind::Release; }

// Decides whether a row can express the event. A key release is refused by "keydown" and taken by
// "keyup", while a pad button's release is taken by "padbutton" because its Down field can say
// "up". Events that are not buttons match by kind alone.
bool writes(const LineKind& line, const InputEvent& e) {
  if (!isButton(e.kind)) return line.shape.kind == e.kind;
  return isButton(line.shape.kind) && line.shape.source == e.source && (hasDown(line) || line.shape.kind == e.kind);
}

bool parseFinite(std::istringstream& words, float& value) { return words >> value && std::isfinite(value); }

// Fields fill the event one after another, and Value uses the e.code that AxisName has set, so a
// row must list AxisName before Value.
bool parseField(Field field, std::istringstream& words, InputEvent& e) {
  std::string word;
  int number = 0;
  switch (field) {
    case Field::KeyName: return words >> word && parseKey(word, e.code);
    case Field::Code: return static_cast<bool>(words >> e.code);
    case Field::Dx: return static_cast<bool>(words >> e.dx);
    case Field::Dy: return static_cast<bool>(words >> e.dy);
    case Field::Notches: return static_cast<bool>(words >> e.notches);
    case Field::Pad:
      // The number is read as an int and checked against the pad range before it is narrowed to
      // int8_t.
      if (!(words >> number) || number < 0 || number >= gamepad::kMaxPads) return false;
      e.pad = static_cast<int8_t>(number);
      return true;
    case Field::AxisName: return words >> word && parsePadWord(word, kPadAxisNames, e.code);
    case Field::ButtonName: return words >> word && parsePadWord(word, kPadButtonNames, e.code);
    case Field::Value: {  // held to the axis's scale, as a back-end reports it
      float value = 0;
      if (!parseFinite(words, value)) return false;
      e.value = gamepad::axisValue(e.code, value);
      return true;
    }
    case Field::Down:
      if (!(words >> word) || (word != "down" && word != "up")) return false;
      e.kind = word == "down" ? EventKind::Press : EventKind::Release;
      return true;
    case Field::Phase:
      if (!(words >> word && parseName(word, kTouchPhases, number))) return false;
      // The position in kTouchPhases becomes the enum value directly, so the two orders have to
      // stay the same.
      e.touch.phase = static_cast<TouchPhase>(number);
      return true;
    case Field::TouchId: return static_cast<bool>(words >> e.touch.id);
    case Field::TouchX: return parseFinite(words, e.touch.x);
    case Field::TouchY: return parseFinite(words, e.touch.y);
  }
  return false;
}

std::string decimal(float value) {
  char text[32];
  // Nine significant digits are enough to tell any two floats apart: 0.1f is written as
  // 0.100000001.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));  // reads back to the same float
  return text;
}

// The reverse of parseField. Axis and button codes and the touch phase index their name tables
// unchecked, so they must be within range, as they are in parsed events.
std::string formatField(Field field, const InputEvent& e) {
  switch (field) {
    case Field::KeyName: return keyName(e.code);
    case Field::Code: return std::to_string(e.code);
    case Field::Dx: return std::to_string(e.dx);
    case Field::Dy: return std::to_string(e.dy);
    case Field::Notches: return std::to_string(e.notches);
    case Field::Pad: return std::to_string(e.pad);
    case Field::AxisName: return kPadAxisNames[e.code].word;
    case Field::ButtonName: return kPadButtonNames[e.code].word;
    case Field::Value: return decimal(e.value);
    case Field::Down: return e.kind == EventKind::Press ? "down" : "up";
    case Field::Phase: return kTouchPhases[static_cast<int>(e.touch.phase)];
    case Field::TouchId: return std::to_string(e.touch.id);
    case Field::TouchX: return decimal(e.touch.x);
    case Field::TouchY: return decimal(e.touch.y);
  }
  return "";
}

// The words after the time.
bool parseEvent(std::istringstream& words, InputEvent& e) {
  std::string type;
  if (!(words >> type)) return false;
  for (const LineKind& line : kLines) {
    if (type != line.word) continue;
    // This overwrites the whole event, including its time, which is why parseInputScript sets the
    // time only after this function returns.
    e = line.shape;
    for (int i = 0; i < line.fieldCount; ++i)
      if (!parseField(line.fields[i], words, e)) return false;
    return !(isButton(e.kind) && e.source == Source::PageButton && e.code < 0);  // a row is no less than 0
  }
  return false;
}

}  // namespace

// Stops at the first bad line and reports it with its number; the events read before it stay in
// script.events. Blank lines and # comments are skipped but still counted, so the number matches
// the text. On success error is left as it was.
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
    char* end = nullptr;
    const double time = std::strtod(first.c_str(), &end);
    InputEvent e;
    // Starting from previous = 0 rules out negative times, and equal times are allowed: after 2.5,
    // another 2.5 passes and 2.4 fails. NaN fails the comparison and infinity the upper limit. The
    // event's words are read only once the time is accepted.
    const bool ok = *end == '\0' && time >= previous && time < 1e9 && parseEvent(words, e);
    if (!ok) {
      error = "line " + std::to_string(number) + ": " + line;
      return false;
    }
    e.time = previous = time;
    script.events.push_back(e);
  }
  return true;
}

// Each event is written by the first row that can express it, and one that no row can express is
// left out. Times are rounded to six decimals, that is, to microseconds.
std::string formatInputScript(const InputScript& script) {
  std::string out;
  char time[32];
  for (const InputEvent& e : script.events) {
    for (const LineKind& line : kLines) {
      if (!writes(line, e)) continue;
      std::snprintf(time, sizeof time, "%.6f ", e.time);
      out += time;
      out += line.word;
      for (int i = 0; i < line.fieldCount; ++i) out += " " + formatField(line.fields[i], e);
      out += '\n';
      break;
    }
  }
  return out;
}

// Pushes the events due by the given script time and remembers in next_ where to go on, so none is
// pushed twice. They are stamped with the counter's time instead of the script's: with the counter
// at 2'000'000'000, events scripted at 0.5 and 1.0 and pushed by one call both get 2.0.
// currentCounter is used because, unlike counter(), reading it does not move the clock.
void ScriptPlayer::pushDue(double seconds) {
  const double now = static_cast<double>(currentCounter()) / kCounterFrequency;
  for (; next_ < script_.events.size() && script_.events[next_].time <= seconds; ++next_) {
    InputEvent e = script_.events[next_];
    e.time = now;
    push(e);
  }
}

}  // namespace platform::headless
