#pragma once
// Timed input scripts for the headless back-end: a bug report becomes a regression test.
//   # comment
//   <seconds> keydown|keyup <key>       key: W A S D L R T P Space Control Escape Left Up Right Down
//                                       F1 F2 F3 F12, or a code
//   <seconds> move <dx> <dy>
//   <seconds> press <button>
//   <seconds> wheel <notches>
//   <seconds> focuslost | close
//   <seconds> padaxis <pad> <axis> <value>     axis: LeftX LeftY RightX RightY LeftTrigger RightTrigger
//   <seconds> padbutton <pad> <button> down|up button: A B X Y LeftShoulder RightShoulder Back Start
//                                              LeftStick RightStick DpadUp DpadDown DpadLeft DpadRight Guide
//   <seconds> padremoved <pad>
//   <seconds> touch down|move|up|cancel <id> <x> <y>   in the logical frame's units
//   <seconds> control <action> down|up         a page button, by the game's action number
// Times are seconds since the start of the run, in ascending order.
#include <string>
#include <vector>

namespace platform::headless {

struct ScriptEvent {
  enum class Type { KeyDown, KeyUp, Move, Press, Wheel, FocusLost, Close, PadAxis, PadButton, PadRemoved, Touch, Control };
  double time = 0;
  Type type = Type::KeyDown;
  int a = 0, b = 0;    // key, button, notches, deltas; a pad and its axis or button; a touch's id and phase
  float x = 0, y = 0;  // an axis's value (x); a touch's position
  bool down = false;   // a pad's or the page's button
};

struct InputScript {
  std::vector<ScriptEvent> events;
};

// False with a message naming the line when the text is not a script.
bool parseInputScript(const std::string& text, InputScript& script, std::string& error);
std::string formatInputScript(const InputScript& script);

// Pushes every event of the script due at or before `seconds` that was not pushed yet.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(const InputScript& script) : script_(script) {}
  void pushDue(double seconds);
  bool finished() const { return next_ >= script_.events.size(); }

 private:
  const InputScript& script_;
  size_t next_ = 0;
};

}  // namespace platform::headless
