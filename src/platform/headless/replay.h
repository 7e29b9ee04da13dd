#pragma once
// Timed input scripts for the headless back-end: a bug report becomes a regression test.
//   # comment
//   <seconds> keydown|keyup <key>       key: W A S D L R T P Space Control Escape Left Up Right Down
//                                       F1 F2 F3 F12, or a code
//   <seconds> move <dx> <dy>
//   <seconds> press|release <button>            a mouse button: 0 left, 1 right, 2 middle
//   <seconds> wheel <notches>
//   <seconds> focuslost | close
//   <seconds> padaxis <pad> <axis> <value>     axis: LeftX LeftY RightX RightY LeftTrigger RightTrigger
//   <seconds> padbutton <pad> <button> down|up button: A B X Y LeftShoulder RightShoulder Back Start
//                                              LeftStick RightStick DpadUp DpadDown DpadLeft DpadRight Guide
//   <seconds> padremoved <pad>
//   <seconds> touch down|move|up|cancel <id> <x> <y>   in the logical frame's units
//   <seconds> control <row> down|up            a page button, by its binding row
// Times are seconds since the start of the run, in ascending order.
#include <string>
#include <vector>

#include "platform/input_event.h"

namespace platform::headless {

// The events of a script, each `time` the script's seconds since the start of the run.
struct InputScript {
  std::vector<InputEvent> events;
};

// False with a message naming the line when the text is not a script.
bool parseInputScript(const std::string& text, InputScript& script, std::string& error);
std::string formatInputScript(const InputScript& script);

// Pushes every event of the script due at or before `seconds` that was not pushed yet, each
// happening as it is pushed: a script's times say the frame it reaches the game by.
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
