#pragma once
// Gestures told apart from raw touches: a stick under a thumb on the left, and elsewhere a drag
// that turns the view, a tap and a long press. Fixed storage, no allocation; every decision is
// taken from the times the caller passes in, so the same touches at the same times give the same
// gestures (a replay does).
#include "platform/logical_frame.h"
#include "platform/touch.h"
#include "render/math.h"

namespace touch_gesture {
inline constexpr int kFingers = 10;                  // fingers followed at once; more are ignored
inline constexpr float kStickAreaRight =             // a touch landing left of this is a stick
    platform::kLogicalFrame.width / 3.0f;            // (the left bar too: x < 0)
inline constexpr double kStickRadiusPixels = 60;     // the thumb's full tilt, in CSS pixels
inline constexpr double kStillPixels = 12;           // a tap or a press travels less than this
inline constexpr double kTapSeconds = 0.25;          // a tap lifts sooner than this
inline constexpr double kLongPressSeconds = 0.5;     // a press held still this long
// Sane bounds on what a back-end reports: beyond them a touch is taken as garbage.
inline constexpr float kFarthestUnits = 1.0e6f;
inline constexpr float kFewestPixelsPerUnit = 0.01f, kMostPixelsPerUnit = 100.0f;
// kStillPixels in frame units on a screen of that many pixels a unit (held to the bounds; 1 when
// it is garbage): a finger that travels less is still, in play and on the options alike.
double stillUnits(float pixelsPerUnit);
}  // namespace touch_gesture

// What the fingers ask of one frame (TouchGestures::update).
struct TouchFrame {
  float moveX = 0;             // the stick's thumb offset / radius: x to the right,
  float moveZ = 0;             // z forward (thumb up); length <= 1, no dead zone applied
  float yaw = 0;               // radians turned by drags since the last update; + turns right
                               // (horizontalAngle += yaw, as the mouse's dx > 0)
  float pitch = 0;             // + looks up (verticalAngle += pitch; a drag down looks down,
                               // as the mouse's dy > 0); not clamped
  int taps = 0;                // place or take a pizza, once each (usually 0 or 1)
  int longPresses = 0;         // the door under the crosshair, once each
  platform::TouchStick stick;  // what platform::showTouchStick should show; thumb kept on the ring
};

// A finger landing in the stick area while no other holds the stick is the stick until it lifts;
// any other finger drags, taps or presses. A drag is a finger that travelled kStillPixels from
// where it landed; the first dragging finger turns the view until it lifts. A tap lifts within
// kTapSeconds without dragging; a long press is held kLongPressSeconds without dragging, reported
// once (by the first update or event at or after that time) and its lift is then no tap.
// Garbage is ignored: a landing at no finite place or at no density above zero, a move to no
// finite place, events of unknown fingers; a finger landing again without a lift is let go first.
class TouchGestures {
 public:
  void onTouch(const platform::Touch& touch, double now);  // one finger's event at `now` seconds
  TouchFrame update(double now);  // once a frame: the stick now, and what happened since the last
  void cancelAll();               // focus lost: every finger let go as by its Cancel

 private:
  struct Finger {
    bool down = false;
    int id = 0;
    bool stick = false;        // landed in the stick area while no other finger held the stick
    bool dragging = false;     // travelled kStillPixels or more: no tap, no press any more
    bool longPressed = false;  // its long press is out: its release is no tap
    float startX = 0, startY = 0;  // where it landed
    float x = 0, y = 0;            // where it was seen last
    double still = 0;              // kStillPixels in frame units, for the screen it landed on
    double radius = 0;             // the stick's, likewise
    double downTime = 0;
  };

  Finger* find(int id);
  void press(const platform::Touch& touch, double now);
  void moveTo(Finger& finger, float x, float y);
  void lift(Finger& finger, double now);
  void release(Finger& finger);
  void checkLongPress(Finger& finger, double now);
  void readStick(const Finger& finger, TouchFrame& frame) const;

  Finger fingers_[touch_gesture::kFingers];
  int looking_ = -1;                 // the one finger whose drag turns the view, or -1
  double turnX_ = 0, turnY_ = 0;     // drag travel since the last update, frame units
  int taps_ = 0, longPresses_ = 0;   // since the last update
};
