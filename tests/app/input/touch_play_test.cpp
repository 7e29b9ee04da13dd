// Touch in the whole game, through the platform's touch callback as a back-end calls it: the
// stick under the left thumb moves, a drag turns, a tap places a pizza, a long press works the
// door under the crosshair, and a cancel or a lost focus lets go of all of it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/actions.h"
#include "platform/touch.h"
#include "platform/window.h"
#include "scene/world_object.h"
#include "support/device_play.h"
#include "support/send_input.h"

namespace {

namespace headless = platform::headless;
using platform::TouchPhase;
constexpr float kRadius = 60;  // the stick's, in CSS pixels

class TouchPlayTest : public DevicePlayTest {
 protected:
  void touch(TouchPhase phase, int id, float x, float y, float pixelsPerUnit = 1) {
    headless::pushTouch({.phase = phase, .id = id, .x = x, .y = y, .pixelsPerUnit = pixelsPerUnit});
    platform::processMessages();
  }
};

}  // namespace

// The thumb's offset over the ring's radius is the stick's tilt, in CSS pixels whatever the
// screen's density; the ring is shown where the thumb landed, the thumb kept on it.
TEST_F(TouchPlayTest, TheLeftThumbsStickMovesAtItsTiltAndIsShownWhereItLanded) {
  const struct {
    const char* name;
    float x, y;          // where the thumb lands
    float dx, dy;        // where it goes, in CSS pixels
    float pixelsPerUnit;
    float forward, rightward;  // units in one second
  } cases[] = {
      {"half up", 100, 600, 0, -kMoveHalf * kRadius, 1, 1, 0},
      {"full up", 100, 600, 0, -kRadius, 1, 2, 0},
      {"beyond the ring", 100, 600, 0, -3 * kRadius, 1, 2, 0},
      {"half right, on a phone", 300, 500, kMoveHalf * kRadius, 0, 3, 0, 1},
      {"full down, in the left bar", -80, 400, 0, kRadius, 2, -2, 0},
      {"within the dead zone", 100, 600, 0.15f * kRadius, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    const Vec3 look = game->lookDirection, side = right();
    touch(TouchPhase::Down, 5, c.x, c.y, c.pixelsPerUnit);
    frame(kFrame);
    const float thumbX = c.x + c.dx / c.pixelsPerUnit, thumbY = c.y + c.dy / c.pixelsPerUnit;
    touch(TouchPhase::Move, 5, thumbX, thumbY, c.pixelsPerUnit);
    const Vec3 moved = framesFor(1.0);
    const platform::TouchStick& shown = headless::touchStick();
    EXPECT_TRUE(shown.shown) << c.name;
    EXPECT_EQ(shown.centreX, c.x) << c.name;
    EXPECT_EQ(shown.centreY, c.y) << c.name;
    EXPECT_FLOAT_EQ(shown.radius, kRadius / c.pixelsPerUnit) << c.name;
    EXPECT_LE(std::hypot(shown.thumbX - c.x, shown.thumbY - c.y), shown.radius * 1.0001f) << c.name;
    touch(TouchPhase::Up, 5, thumbX, thumbY, c.pixelsPerUnit);
    frame(kFrame);
    EXPECT_FALSE(headless::touchStick().shown) << c.name;
    EXPECT_NEAR(dot(moved, look), c.forward, 2e-3f) << c.name;
    EXPECT_NEAR(dot(moved, side), c.rightward, 2e-3f) << c.name;
    EXPECT_EQ(game->scene.pizzaCount, 0) << c.name << ": a thumb on the stick is no tap";
  }
  EXPECT_NEAR(length(framesFor(0.5)), 0.0f, 1e-6f);
}

// A drag across the picture's width turns half a turn, to the right for a drag to the right and
// up for a drag upwards, as the mouse does; its lift places nothing.
TEST_F(TouchPlayTest, ADragTurnsHalfATurnAcrossThePictureAndPlacesNothing) {
  const struct {
    const char* name;
    float dx, dy;  // in four steps, a frame between
    float yaw, pitch;
  } cases[] = {
      {"a quarter of the width right", 256, 0, kPi / 4, 0},
      {"half the width left", -512, 0, -kPi / 2, 0},
      {"down", 0, 128, 0, -kPi / 8},
      {"up and right", 128, -128, kPi / 8, kPi / 8},
  };
  for (const auto& c : cases) {
    game->verticalAngle = -0.5f;
    const float yaw = game->horizontalAngle, pitch = game->verticalAngle;
    touch(TouchPhase::Down, 9, 600, 400);
    for (int step = 1; step <= 4; ++step) {
      frame(kFrame);
      touch(TouchPhase::Move, 9, 600 + c.dx * step / 4, 400 + c.dy * step / 4);
    }
    touch(TouchPhase::Up, 9, 600 + c.dx, 400 + c.dy);
    frame(kFrame);
    EXPECT_NEAR(game->horizontalAngle - yaw, c.yaw, 1e-4f) << c.name;
    EXPECT_NEAR(game->verticalAngle - pitch, c.pitch, 1e-4f) << c.name;
  }
  framesFor(0.5);
  EXPECT_EQ(game->scene.pizzaCount, 0);
}

// Gestures go by the times the fingers moved, not by when a frame read them: on a busy page whose
// frames take 250 ms, a 60 ms tap that one frame reads whole is a tap, and one whose lift a later
// frame reads is a tap too, never nothing and never a long press.
TEST_F(TouchPlayTest, ASixtyMillisecondTapIsATapWhateverTheFramesTake) {
  int pizzas = 0;
  for (const bool liftReadLater : {false, true}) {
    const double now = static_cast<double>(headless::currentCounter()) / headless::kCounterFrequency;
    headless::push(platform::touchOf({.phase = TouchPhase::Down, .id = 1, .x = 700, .y = 300}, now + 0.01));
    if (liftReadLater) {
      platform::processMessages();
      frame(0.25);
    }
    headless::push(platform::touchOf({.phase = TouchPhase::Up, .id = 1, .x = 701, .y = 300}, now + 0.07));
    platform::processMessages();
    frame(0.25);
    ++pizzas;
    EXPECT_EQ(game->scene.pizzaCount, pizzas % 2) << liftReadLater << ": a second tap takes the first pizza";
  }
}

// A tap places a pizza that the same frame counts; a still finger held half a second works the
// door under the crosshair, once, and its lift is no tap.
TEST_F(TouchPlayTest, ATapPlacesAPizzaAndALongPressWorksTheDoor) {
  touch(TouchPhase::Down, 1, 700, 300);
  frame(0.1);
  touch(TouchPhase::Up, 1, 703, 302);
  EXPECT_EQ(game->scene.pizzaCount, 0) << "the gesture acts in the frame";
  {
    DrawCapture capture;
    frame(kFrame);
    const std::string text = textsDrawnWith(capture, *game->hudFont);
    EXPECT_NE(text.find("You have 5 pizza"), std::string::npos) << text;
  }
  EXPECT_EQ(game->scene.pizzaCount, 1);

  frame(kToggleCoolDown);
  WorldObject* const door = game->scene.pickedObject;
  ASSERT_NE(door, nullptr);
  const float before = door->lastToggleTime;
  touch(TouchPhase::Down, 2, 500, 200);
  framesFor(0.45);
  EXPECT_EQ(door->lastToggleTime, before) << "not yet";
  framesFor(0.1);
  const float toggled = door->lastToggleTime;
  EXPECT_GT(toggled, before);
  framesFor(kToggleCoolDown + 1);
  touch(TouchPhase::Up, 2, 500, 200);
  frame(kFrame);
  EXPECT_EQ(door->lastToggleTime, toggled) << "once a press";
  EXPECT_EQ(game->scene.pizzaCount, 1) << "a long press's lift is no tap";
}

// Stick and drag together move and turn; a cancel lets go of the finger's share (the stick
// hidden, no tap, no long press) and a lost focus of every finger's.
TEST_F(TouchPlayTest, CancelAndALostFocusLetGoOfEverythingTheFingersHeld) {
  for (const bool focusLost : {false, true}) {
    const char* how = focusLost ? "focus lost" : "cancelled";
    touch(TouchPhase::Down, 1, 100, 600);
    touch(TouchPhase::Down, 2, 600, 400);
    touch(TouchPhase::Down, 3, 800, 200);  // would be a long press
    frame(kFrame);
    touch(TouchPhase::Move, 1, 100, 600 - kRadius);
    touch(TouchPhase::Move, 2, 700, 400);
    const float yaw = game->horizontalAngle;
    const Vec3 moving = framesFor(0.25);
    EXPECT_NEAR(length(moving), 0.5f, 1e-3f) << how << ": stick and drag at once";
    EXPECT_NEAR(game->horizontalAngle - yaw, 100 * kPi / 1024, 1e-4f) << how;
    if (focusLost) {
      ::focusLost(*game);
    } else {
      for (int id : {1, 2, 3}) touch(TouchPhase::Cancel, id, 0, 0);
    }
    const float still = game->horizontalAngle;
    const int pizzas = game->scene.pizzaCount;
    const float doorTime = game->scene.pickedObject ? game->scene.pickedObject->lastToggleTime : 0;
    EXPECT_NEAR(length(framesFor(0.5)), 0.0f, 1e-6f) << how;
    EXPECT_EQ(game->horizontalAngle, still) << how;
    EXPECT_FALSE(headless::touchStick().shown) << how;
    EXPECT_EQ(game->scene.pizzaCount, pizzas) << how;
    if (game->scene.pickedObject) {
      EXPECT_EQ(game->scene.pickedObject->lastToggleTime, doorTime) << how;
    }
    touch(TouchPhase::Up, 1, 100, 600);  // a lift after the cancel is nobody's
    touch(TouchPhase::Up, 3, 800, 200);
    frame(kFrame);
    EXPECT_EQ(game->scene.pizzaCount, pizzas) << how;
  }
}
