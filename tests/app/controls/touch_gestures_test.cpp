// Gestures from raw touches: tap, drag and long press told apart by time and travel on screens
// of any density, the stick's vector, fingers together, cancels, and garbage from a back-end.
#include "app/controls/touch_gestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/controls/action_curves.h"

namespace {

using platform::Touch;
using platform::TouchPhase;
namespace tg = touch_gesture;

constexpr double kFrame = 1.0 / 64;  // exact in binary: frames land on the time edges exactly
constexpr float kDensities[] = {1, 3};  // CSS pixels per frame unit: a desktop page, a phone

Touch touch(TouchPhase phase, int id, float x, float y, float pixelsPerUnit = 1) {
  return {.phase = phase, .id = id, .x = x, .y = y, .pixelsPerUnit = pixelsPerUnit};
}

// What a stretch of frames added up to.
struct Sum {
  int taps = 0, longPresses = 0;
  double yaw = 0, pitch = 0;
  double firstLongPressAt = -1;  // the time of the update that reported it

  void add(const TouchFrame& frame, double now) {
    taps += frame.taps;
    if (frame.longPresses && firstLongPressAt < 0) firstLongPressAt = now;
    longPresses += frame.longPresses;
    yaw += frame.yaw;
    pitch += frame.pitch;
  }
};

void expectSane(const TouchFrame& f) {
  for (float v : {f.moveX, f.moveZ, f.yaw, f.pitch, f.stick.centreX, f.stick.centreY, f.stick.thumbX,
                  f.stick.thumbY, f.stick.radius})
    ASSERT_TRUE(std::isfinite(v));
  EXPECT_LE(std::hypot(f.moveX, f.moveZ), 1 + 1e-6);
  if (f.stick.shown) {
    EXPECT_GT(f.stick.radius, 0);
  }
}

}  // namespace

// One finger outside the stick area, held for `seconds` and moved at half that time by `travel`
// CSS pixels (a 3-4-5 diagonal, so both axes count), frames every 1/64 s or none until it lifts.
TEST(TouchGesturesTest, TapDragAndLongPressToldApartByTimeAndTravel) {
  struct Case {
    double seconds, travelPixels;
    bool framesBetween;
    int taps, longPresses;
    bool turns;
  };
  const Case cases[] = {
      {0.10, 0, true, 1, 0, false},     {0.24, 11.5, true, 1, 0, false},  // a tap
      {0.26, 0, true, 0, 0, false},     {0.24, 12.5, true, 0, 0, true},   // too slow; a drag
      {0.40, 11.5, true, 0, 0, false},  {0.49, 0, true, 0, 0, false},     // between tap and press
      {0.51, 0, true, 0, 1, false},     {0.51, 11.5, true, 0, 1, false},  // a long press
      {0.80, 12.5, true, 0, 0, true},   // moved away at 0.4 s, before the press was due
      {3.00, 0, true, 0, 1, false},     // one press however long it is held
      {0.70, 0, false, 0, 1, false},    // no frame came while it was held: the lift tells
      {0.20, 0, false, 1, 0, false},
  };
  for (float density : kDensities) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "density " << density << ", " << c.seconds << " s, " << c.travelPixels
                                      << " px" << (c.framesBetween ? "" : ", no frames"));
      const float x0 = 600, y0 = 400;
      const float dx = static_cast<float>(0.6 * c.travelPixels / density);
      const float dy = static_cast<float>(0.8 * c.travelPixels / density);
      TouchGestures gestures;
      Sum sum;
      gestures.onTouch(touch(TouchPhase::Down, 7, x0, y0, density), 0);
      bool moved = false;
      double now = 0;
      for (int frame = 1; frame * kFrame < c.seconds; ++frame) {
        now = frame * kFrame;
        if (!moved && now >= c.seconds / 2) {
          gestures.onTouch(touch(TouchPhase::Move, 7, x0 + dx, y0 + dy, density), c.seconds / 2);
          moved = true;
        }
        if (c.framesBetween) sum.add(gestures.update(now), now);
      }
      if (!moved) gestures.onTouch(touch(TouchPhase::Move, 7, x0 + dx, y0 + dy, density), c.seconds / 2);
      gestures.onTouch(touch(TouchPhase::Up, 7, x0 + dx, y0 + dy, density), c.seconds);
      sum.add(gestures.update(now + kFrame), now + kFrame);
      sum.add(gestures.update(now + 5), now + 5);  // nothing is left to come

      EXPECT_EQ(sum.taps, c.taps);
      EXPECT_EQ(sum.longPresses, c.longPresses);
      if (c.longPresses && c.framesBetween) {
        EXPECT_GE(sum.firstLongPressAt, tg::kLongPressSeconds) << "reported by the first frame after it";
        EXPECT_LT(sum.firstLongPressAt, tg::kLongPressSeconds + kFrame);
      }
      EXPECT_NEAR(sum.yaw, c.turns ? dx * look::kDragPerUnit : 0, 1e-6);
      EXPECT_NEAR(sum.pitch, c.turns ? -dy * look::kDragPerUnit : 0, 1e-6);
    }
  }
}

// A drag turns as the mouse does (right turns right, down looks down), half a turn across the
// picture's width on any screen, the whole travel counted (the short first steps of a slow drag
// too), and nothing once the finger rests.
TEST(TouchGesturesTest, DragTurnsByItsTravelAsTheMouseDoes) {
  struct Case {
    float dx, dy;  // frame units
    double yaw, pitch;
  };
  const Case cases[] = {
      {1024, 0, kPi, 0},
      {-512, 0, -kPi / 2, 0},
      {0, 384, 0, -kPi * 384 / 1024},
      {0, -200, 0, kPi * 200 / 1024},
      {300, -300, kPi * 300 / 1024, kPi * 300 / 1024},
  };
  constexpr int kSteps = 64;  // -200 / 64 is under 12 pixels at a density of 1
  for (float density : kDensities) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "density " << density << ", drag " << c.dx << " " << c.dy);
      TouchGestures gestures;
      Sum sum;
      const float x0 = 500, y0 = 300;
      gestures.onTouch(touch(TouchPhase::Down, 3, x0, y0, density), 0);
      for (int step = 1; step <= kSteps; ++step) {
        const double now = step * kFrame;
        const float t = static_cast<float>(step) / kSteps;
        gestures.onTouch(touch(TouchPhase::Move, 3, x0 + c.dx * t, y0 + c.dy * t, density), now);
        sum.add(gestures.update(now), now);
      }
      EXPECT_NEAR(sum.yaw, c.yaw, 1e-4);
      EXPECT_NEAR(sum.pitch, c.pitch, 1e-4);
      const TouchFrame resting = gestures.update(1.5);  // held still past the long press time
      EXPECT_EQ(resting.yaw, 0);
      EXPECT_EQ(resting.pitch, 0);
      sum.add(resting, 1.5);
      gestures.onTouch(touch(TouchPhase::Up, 3, x0 + c.dx, y0 + c.dy, density), 1.6);
      sum.add(gestures.update(1.7), 1.7);
      EXPECT_EQ(sum.taps + sum.longPresses, 0);
    }
  }
}

// Where a finger lands decides whether it holds the stick: the left bar and the picture's left
// third do. The stick then reads the thumb's offset in radii of 60 CSS pixels, cut back to 1.
TEST(TouchGesturesTest, StickUnderTheLeftThumb) {
  const std::pair<float, bool> landings[] = {{-100, true}, {0, true}, {341, true}, {342, false}, {1100, false}};
  for (auto [x, stick] : landings) {
    TouchGestures gestures;
    gestures.onTouch(touch(TouchPhase::Down, 1, x, 400, 2), 0);
    EXPECT_EQ(gestures.update(0.1).stick.shown, stick) << "landing at x " << x;
  }

  struct Thumb {
    float rx, ry;          // the thumb's offset from the centre in radii, screen axes (y down)
    float moveX, moveZ;
  };
  const float diagonal = std::sqrt(0.5f);
  const Thumb thumbs[] = {
      {0, 0, 0, 0},         {0.5f, 0, 0.5f, 0},        {0, -0.5f, 0, 0.5f},   {-0.3f, 0.4f, -0.3f, -0.4f},
      {1, 0, 1, 0},         {0, 1, 0, -1},             {3, 0, 1, 0},          {-2, -2, -diagonal, diagonal},
  };
  const std::pair<float, float> centres[] = {{100, 500}, {-40, 300}, {340, 100}};
  for (float density : kDensities) {
    const float radius = static_cast<float>(tg::kStickRadiusPixels) / density;
    for (auto [cx, cy] : centres) {
      for (const Thumb& t : thumbs) {
        SCOPED_TRACE(testing::Message() << "density " << density << ", centre " << cx << " " << cy << ", thumb "
                                        << t.rx << " " << t.ry);
        TouchGestures gestures;
        gestures.onTouch(touch(TouchPhase::Down, 4, cx, cy, density), 0);
        gestures.onTouch(touch(TouchPhase::Move, 4, cx + t.rx * radius, cy + t.ry * radius, density), 0.01);
        const TouchFrame f = gestures.update(0.02);
        EXPECT_NEAR(f.moveX, t.moveX, 1e-5);
        EXPECT_NEAR(f.moveZ, t.moveZ, 1e-5);
        EXPECT_TRUE(f.stick.shown);
        EXPECT_EQ(f.stick.centreX, cx);
        EXPECT_EQ(f.stick.centreY, cy);
        EXPECT_NEAR(f.stick.radius, radius, 1e-4);
        EXPECT_NEAR(f.stick.thumbX, cx + t.moveX * radius, 1e-3) << "the thumb stays on the ring";
        EXPECT_NEAR(f.stick.thumbY, cy - t.moveZ * radius, 1e-3);
        EXPECT_EQ(f.yaw, 0);
        // Held a second and let go: neither a press nor a tap, and the stick is gone.
        gestures.onTouch(touch(TouchPhase::Up, 4, cx, cy, density), 1.0);
        const TouchFrame after = gestures.update(1.01);
        EXPECT_FALSE(after.stick.shown);
        EXPECT_EQ(after.moveX, 0);
        EXPECT_EQ(after.moveZ, 0);
        EXPECT_EQ(after.taps + after.longPresses, 0);
      }
    }
  }
}

// The stick and a look finger at once, a third finger's tap between them, a fourth landing on
// the left while the stick is held: one finger turns the view at a time, the others keep theirs.
TEST(TouchGesturesTest, SeveralFingersAtOnce) {
  TouchGestures gestures;
  const float density = 3, radius = 20;  // 60 CSS pixels
  gestures.onTouch(touch(TouchPhase::Down, 1, 150, 600, density), 0);  // the stick
  gestures.onTouch(touch(TouchPhase::Down, 2, 700, 300, density), 0.01);
  gestures.onTouch(touch(TouchPhase::Move, 1, 150, 600 - radius / 2, density), 0.02);
  gestures.onTouch(touch(TouchPhase::Move, 2, 750, 300, density), 0.03);
  TouchFrame f = gestures.update(0.04);
  EXPECT_NEAR(f.moveZ, 0.5f, 1e-6);
  EXPECT_NEAR(f.yaw, 50 * look::kDragPerUnit, 1e-6);

  gestures.onTouch(touch(TouchPhase::Down, 3, 900, 200, density), 0.05);  // a tap while both are held
  gestures.onTouch(touch(TouchPhase::Up, 3, 900, 200, density), 0.1);
  gestures.onTouch(touch(TouchPhase::Down, 4, 50, 400, density), 0.1);  // on the left, the stick taken
  gestures.onTouch(touch(TouchPhase::Move, 2, 800, 300, density), 0.11);
  gestures.onTouch(touch(TouchPhase::Move, 4, 150, 400, density), 0.12);  // drags, but 2 is turning
  f = gestures.update(0.13);
  EXPECT_EQ(f.taps, 1);
  EXPECT_NEAR(f.moveZ, 0.5f, 1e-6);
  EXPECT_EQ(f.stick.centreX, 150) << "the first thumb keeps the stick";
  EXPECT_NEAR(f.yaw, 50 * look::kDragPerUnit, 1e-6) << "only the finger that turned first";

  gestures.onTouch(touch(TouchPhase::Up, 2, 800, 300, density), 0.14);
  gestures.onTouch(touch(TouchPhase::Move, 4, 170, 410, density), 0.15);  // now it turns, from where it was
  f = gestures.update(0.16);
  EXPECT_NEAR(f.yaw, 20 * look::kDragPerUnit, 1e-6);
  EXPECT_NEAR(f.pitch, -10 * look::kDragPerUnit, 1e-6);
  EXPECT_EQ(f.taps + f.longPresses, 0);
  EXPECT_TRUE(f.stick.shown);

  gestures.onTouch(touch(TouchPhase::Up, 1, 150, 590, density), 0.2);
  f = gestures.update(0.21);
  EXPECT_FALSE(f.stick.shown);
  EXPECT_EQ(f.moveZ, 0);
  gestures.onTouch(touch(TouchPhase::Up, 4, 170, 410, density), 0.22);
  f = gestures.update(2);
  EXPECT_EQ(f.yaw, 0);
  EXPECT_EQ(f.taps + f.longPresses, 0);
}

// A finger's Cancel, or all fingers' on focus loss, lets go of what it held: the stick returns to
// zero, a touch that would have tapped or pressed does neither, and its late Up is ignored.
TEST(TouchGesturesTest, CancelReleasesWhatTheFingerHeld) {
  struct Case {
    const char* name;
    float x;          // where it lands; it moves by `move` units to the right at 0.05 s
    float move;
    double cancelAt;
  };
  const Case cases[] = {
      {"stick", 100, 15, 0.1}, {"would tap", 700, 0, 0.1}, {"would press", 700, 0, 0.3}, {"dragging", 700, 30, 0.3}};
  for (bool all : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (all ? ", focus lost" : ", cancelled"));
      TouchGestures gestures;
      gestures.onTouch(touch(TouchPhase::Down, 5, c.x, 400, 1), 0);
      gestures.onTouch(touch(TouchPhase::Move, 5, c.x + c.move, 400, 1), 0.05);
      const float turned = gestures.update(0.06).yaw;
      if (all) gestures.cancelAll();
      else gestures.onTouch(touch(TouchPhase::Cancel, 5, c.x + c.move, 400, 1), c.cancelAt);
      TouchFrame f = gestures.update(c.cancelAt + 0.01);
      EXPECT_FALSE(f.stick.shown);
      EXPECT_EQ(f.moveX, 0);
      EXPECT_EQ(f.moveZ, 0);
      EXPECT_EQ(f.taps + f.longPresses, 0);
      gestures.onTouch(touch(TouchPhase::Move, 5, c.x + 200, 400, 1), c.cancelAt + 0.02);
      gestures.onTouch(touch(TouchPhase::Up, 5, c.x + 200, 400, 1), c.cancelAt + 0.03);
      f = gestures.update(2);
      EXPECT_EQ(f.taps + f.longPresses, 0);
      EXPECT_EQ(f.yaw, 0) << "a let-go finger turns nothing";
      EXPECT_EQ(turned != 0, c.move > 12 && c.x > tg::kStickAreaRight);
    }
  }
}

// What a confused back-end might send: garbage positions and densities, ids never seen or seen
// twice, more fingers than are followed, a time that is not a number. Nothing taps or presses
// that should not, every frame holds finite numbers, and afterwards a tap and a stick still work.
TEST(TouchGesturesTest, HostileTouchesDoNoHarm) {
  struct Event {
    TouchPhase phase;
    int id;
    float x, y, pixelsPerUnit;
    double at;
  };
  struct Case {
    const char* name;
    std::vector<Event> events;
    int taps, longPresses;
  };
  constexpr float nan = NAN, inf = INFINITY;
  using enum TouchPhase;
  std::vector<Event> manyFingers;
  for (int id = 0; id < tg::kFingers + 2; ++id) manyFingers.push_back({Down, id, 500.0f + 10 * id, 300, 1, 0});
  for (int id = 0; id < tg::kFingers + 2; ++id) manyFingers.push_back({Up, id, 500.0f + 10 * id, 300, 1, 0.1});
  const Case cases[] = {
      {"landing at no number", {{Down, 1, nan, 400, 1, 0}, {Up, 1, 600, 400, 1, 0.1}}, 0, 0},
      {"landing at infinity", {{Down, 1, 600, inf, 1, 0}, {Up, 1, 600, 400, 1, 0.1}}, 0, 0},
      {"landing beyond any screen", {{Down, 1, 1e30f, 400, 1, 0}, {Up, 1, 600, 400, 1, 0.1}}, 0, 0},
      {"no pixels per unit", {{Down, 1, 600, 400, 0, 0}, {Up, 1, 600, 400, 0, 0.1}}, 0, 0},
      {"negative pixels per unit", {{Down, 1, 600, 400, -1, 0}, {Up, 1, 600, 400, -1, 0.1}}, 0, 0},
      {"pixels per unit no number", {{Down, 1, 600, 400, nan, 0}, {Down, 2, 100, 400, inf, 0}}, 0, 0},
      {"garbage moves, then a lift at no number",
       {{Down, 1, 600, 400, 1, 0}, {Move, 1, nan, 400, 1, 0.05}, {Move, 1, inf, -inf, 1, 0.07},
        {Move, 1, 1e30f, 400, 1, 0.08}, {Up, 1, nan, nan, 1, 0.1}},
       1, 0},
      {"ids never seen", {{Move, 5, 600, 400, 1, 0}, {Up, 6, 600, 400, 1, 0.1}, {Cancel, 7, 0, 0, 1, 0.1}}, 0, 0},
      {"landing twice without a lift",
       {{Down, 1, 100, 400, 1, 0}, {Move, 1, 140, 400, 1, 0.02}, {Down, 1, 600, 400, 1, 0.05},
        {Up, 1, 600, 400, 1, 0.1}},
       1, 0},
      {"more fingers than followed", manyFingers, tg::kFingers, 0},
      {"densities far out",
       {{Down, 1, 100, 400, 1e-30f, 0}, {Move, 1, 9e5f, -9e5f, 1e-30f, 0.05}, {Down, 2, 600, 400, 1e30f, 0},
        {Move, 2, 600.1f, 400, 1e30f, 0.05}, {Up, 2, 600.1f, 400, 1e30f, 0.1}, {Up, 1, 9e5f, -9e5f, 1e-30f, 0.1}},
       1, 0},
      {"times that are no number", {{Down, 1, 600, 400, 1, nan}, {Up, 1, 600, 400, 1, 0.1}, {Down, 2, 600, 400, 1, 0}},
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TouchGestures gestures;
    Sum sum;
    for (const Event& e : c.events) {
      gestures.onTouch(touch(e.phase, e.id, e.x, e.y, e.pixelsPerUnit), e.at);
      const TouchFrame f = gestures.update(std::isnan(e.at) ? nan : e.at + 0.001);
      expectSane(f);
      sum.add(f, e.at);
    }
    const TouchFrame last = gestures.update(nan);
    expectSane(last);
    EXPECT_FALSE(last.stick.shown) << "no stick held by a finger gone";
    sum.add(last, 0);
    EXPECT_EQ(sum.taps, c.taps);
    EXPECT_EQ(sum.longPresses, c.longPresses);

    gestures.cancelAll();
    gestures.onTouch(touch(TouchPhase::Down, 1000, 700, 300, 2), 10);
    gestures.onTouch(touch(TouchPhase::Up, 1000, 700, 300, 2), 10.1);
    gestures.onTouch(touch(TouchPhase::Down, 1001, 100, 300, 2), 10.1);
    const TouchFrame f = gestures.update(10.2);
    EXPECT_EQ(f.taps, 1) << "a tap still works";
    EXPECT_TRUE(f.stick.shown) << "a stick still works";
  }
}
