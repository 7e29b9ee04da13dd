#include "app/controls/touch_gestures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/controls/action_curves.h"

using namespace touch_gesture;
using platform::TouchPhase;

namespace {

bool usable(float v) { return std::isfinite(v) && std::fabs(v) <= kFarthestUnits; }

double squaredTravel(float fromX, float fromY, float toX, float toY) {
  const double dx = static_cast<double>(toX) - fromX, dy = static_cast<double>(toY) - fromY;
  return dx * dx + dy * dy;
}

}  // namespace

TouchGestures::Finger* TouchGestures::find(int id) {
  for (Finger& finger : fingers_)
    if (finger.down && finger.id == id) return &finger;
  return nullptr;
}

// The long press is checked before each event too, so it does not hang on when the frames come.
void TouchGestures::onTouch(const platform::Touch& touch, double now) {
  if (touch.phase == TouchPhase::Down) return press(touch, now);
  Finger* finger = find(touch.id);
  if (!finger) return;  // a finger never seen, ignored, or already let go
  switch (touch.phase) {
    case TouchPhase::Move:
      checkLongPress(*finger, now);
      moveTo(*finger, touch.x, touch.y);
      break;
    case TouchPhase::Up:
      checkLongPress(*finger, now);
      moveTo(*finger, touch.x, touch.y);
      lift(*finger, now);
      break;
    case TouchPhase::Cancel: release(*finger); break;
    case TouchPhase::Down: break;
  }
}

double touch_gesture::stillUnits(float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return kStillPixels;
  return kStillPixels / std::clamp(pixelsPerUnit, kFewestPixelsPerUnit, kMostPixelsPerUnit);
}

void TouchGestures::press(const platform::Touch& touch, double now) {
  const float ppu = touch.pixelsPerUnit;
  if (!usable(touch.x) || !usable(touch.y) || !(ppu > 0) || !std::isfinite(ppu)) return;
  // A finger still held that lands again lost its Up on the way: it is let go first.
  if (Finger* old = find(touch.id)) release(*old);
  Finger* slot = std::find_if(std::begin(fingers_), std::end(fingers_), [](const Finger& f) { return !f.down; });
  if (slot == std::end(fingers_)) return;
  const bool stickFree = std::none_of(std::begin(fingers_), std::end(fingers_),
                                      [](const Finger& f) { return f.down && f.stick; });
  const double pixelsPerUnit = std::clamp(ppu, kFewestPixelsPerUnit, kMostPixelsPerUnit);
  *slot = Finger{.down = true,
                 .id = touch.id,
                 .stick = stickFree && touch.x < kStickAreaRight,
                 .startX = touch.x,
                 .startY = touch.y,
                 .x = touch.x,
                 .y = touch.y,
                 .still = stillUnits(ppu),
                 .radius = kStickRadiusPixels / pixelsPerUnit,
                 .downTime = now};
}

// A finger turns the view once it has left the still circle; the drag then counts from where it
// landed, so a drag's whole turn is its whole travel. One finger turns at a time: the first to
// drag, until it is let go.
void TouchGestures::moveTo(Finger& finger, float x, float y) {
  if (!usable(x) || !usable(y)) return;
  float fromX = finger.x, fromY = finger.y;
  finger.x = x;
  finger.y = y;
  if (finger.stick) return;
  if (!finger.dragging) {
    if (squaredTravel(finger.startX, finger.startY, x, y) < finger.still * finger.still) return;
    finger.dragging = true;
    fromX = finger.startX;
    fromY = finger.startY;
  }
  const int index = static_cast<int>(&finger - fingers_);
  if (looking_ < 0) looking_ = index;
  if (looking_ != index) return;
  turnX_ += static_cast<double>(x) - fromX;
  turnY_ += static_cast<double>(y) - fromY;
}

void TouchGestures::lift(Finger& finger, double now) {
  if (!finger.stick && !finger.dragging && !finger.longPressed && now - finger.downTime < kTapSeconds) ++taps_;
  release(finger);
}

void TouchGestures::release(Finger& finger) {
  if (looking_ == &finger - fingers_) looking_ = -1;
  finger = Finger{};
}

void TouchGestures::checkLongPress(Finger& finger, double now) {
  if (finger.stick || finger.dragging || finger.longPressed || !(now - finger.downTime >= kLongPressSeconds)) return;
  finger.longPressed = true;
  ++longPresses_;
}

void TouchGestures::cancelAll() {
  for (Finger& finger : fingers_)
    if (finger.down) release(finger);
}

// The thumb's offset in radii, cut back to the ring beyond it.
void TouchGestures::readStick(const Finger& finger, TouchFrame& frame) const {
  const double ox = (static_cast<double>(finger.x) - finger.startX) / finger.radius;
  const double oy = (static_cast<double>(finger.y) - finger.startY) / finger.radius;
  const double length = std::hypot(ox, oy);
  const double scale = length > 1 ? 1 / length : 1;
  frame.moveX = static_cast<float>(ox * scale);
  frame.moveZ = static_cast<float>(-oy * scale);
  frame.stick = {.shown = true,
                 .centreX = finger.startX,
                 .centreY = finger.startY,
                 .thumbX = static_cast<float>(finger.startX + ox * scale * finger.radius),
                 .thumbY = static_cast<float>(finger.startY + oy * scale * finger.radius),
                 .radius = static_cast<float>(finger.radius)};
}

TouchFrame TouchGestures::update(double now) {
  TouchFrame frame;
  for (Finger& finger : fingers_) {
    if (!finger.down) continue;
    checkLongPress(finger, now);
    if (finger.stick) readStick(finger, frame);
  }
  frame.yaw = static_cast<float>(turnX_ * look::kDragPerUnit);
  frame.pitch = static_cast<float>(-turnY_ * look::kDragPerUnit);
  frame.taps = taps_;
  frame.longPresses = longPresses_;
  turnX_ = turnY_ = 0;
  taps_ = longPresses_ = 0;
  return frame;
}
