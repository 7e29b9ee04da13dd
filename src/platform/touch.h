#pragma once
// Touches as the game receives them, one finger at a time, and the on-screen stick the game
// asks the page to show.
namespace platform {

enum class TouchPhase { Down, Move, Up, Cancel };

struct Touch {
  TouchPhase phase = TouchPhase::Down;
  int id = 0;        // one finger's, from its Down to its Up or Cancel
  float x = 0, y = 0;  // in the logical frame's units: the picture is 0..width x 0..height,
                       // the bars beside it lie outside (x < 0 in the left one)
  float pixelsPerUnit = 1;  // the screen's CSS pixels per frame unit, for distances a finger feels
  bool operator==(const Touch&) const = default;
};

// The stick of the left thumb, in the logical frame's units (it may lie in a bar); `shown`
// false hides it. Where nothing can be touched the back-end ignores it.
struct TouchStick {
  bool shown = false;
  float centreX = 0, centreY = 0;
  float thumbX = 0, thumbY = 0;
  float radius = 0;
  bool operator==(const TouchStick&) const = default;
};
void showTouchStick(const TouchStick& stick);

// Whether the screen is touched rather than pointed at (a phone, a tablet: the browser's coarse
// pointer): until the player's hands are seen, the help speaks of touch.
bool touchScreen();

}  // namespace platform
