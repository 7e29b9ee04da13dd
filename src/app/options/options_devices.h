#pragma once
// What the devices hold on the open options screen: a pad's stick repeating a step, a finger
// tapping or dragging.

// A pad's stick held over the screen: one step, then a step every kRepeatSeconds after
// kFirstRepeatSeconds, as a key's auto-repeat.
struct OptionsStickRepeat {
  static constexpr float kTilt = 0.5f;
  static constexpr double kFirstRepeatSeconds = 0.4, kRepeatSeconds = 0.12;
  int command = -1;  // the OptionsCommand held, -1 for none
  double next = 0;   // game time of the next step
};

// The finger on the screen: a tap where it lifts still (touch_gesture::stillUnits), a drag across
// a number's row a step every kDragStep (frame units) left or right.
struct OptionsFinger {
  static constexpr float kDragStep = 24;
  int id = -1;  // -1: none
  float x = 0, y = 0;  // where it landed
  double still = 0;  // in frame units, for the screen it landed on
  float steppedX = 0;  // where the drag last stepped
  bool dragged = false;
  bool onNumber = false;  // it landed on a number's row
};

struct OptionsDevices {
  OptionsStickRepeat stick;
  OptionsFinger finger;
};
