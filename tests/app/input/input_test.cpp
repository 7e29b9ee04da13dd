#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

#include "app/input/bindings_in_force.h"
#include "app/settings/settings.h"
#include "platform/keys.h"
#include "support/game_fixture.h"
#include "support/log_capture.h"
#include "support/send_input.h"

namespace key = platform::key;
using platform::headless::advanceSeconds;

class InputTest : public GameTest {
 protected:
  // A mouse event `seconds` after the previous one.
  void moveAfter(double seconds, int dx, int dy) {
    advanceSeconds(seconds);
    mouseMove(*game, dx, dy);
  }
};

TEST_F(InputTest, MovementKeysSetAndClearTheirOwnFlagsOnly) {
  const std::pair<int, Action> table[] = {
      {key::W, Action::MoveForward},  {key::Up, Action::MoveForward},  {key::S, Action::MoveBack},
      {key::Down, Action::MoveBack},  {key::A, Action::MoveLeft},      {key::Left, Action::MoveLeft},
      {key::D, Action::MoveRight},    {key::Right, Action::MoveRight}, {key::Space, Action::MoveUp},
      {key::Control, Action::MoveDown},
  };
  for (auto [code, action] : table) {
    keyDown(*game, code);
    EXPECT_TRUE(game->held.holds(action, game->bindings)) << code;
    EXPECT_EQ(std::popcount(game->held.rows), 1) << code;
    keyUp(*game, code);
    EXPECT_FALSE(game->held.holds(action, game->bindings)) << code;
  }
  // The two keys of one movement are let go one by one.
  keyDown(*game, key::W);
  keyDown(*game, key::Up);
  keyUp(*game, key::W);
  EXPECT_TRUE(game->held.holds(Action::MoveForward, game->bindings));
  keyUp(*game, key::Up);
  EXPECT_FALSE(game->held.holds(Action::MoveForward, game->bindings));
  keyDown(*game, key::Escape);
  EXPECT_FALSE(game->running);
}

// A held action bound to a mouse button, as the options can bind it, lasts while the button is
// down: the camera moves on while it is held and stops when it is let go.
TEST_F(InputTest, AHeldActionBoundToAMouseButtonEndsWithTheButton) {
  for (int button : {0, 1, 2}) {
    SCOPED_TRACE(button);
    setInputs(game->settings.values, Action::MoveForward, Device::KeyboardMouse, {{InputKind::MouseButton, button}});
    bindingsInForce(game->settings.values, game->bindings);
    mousePress(*game, button);
    EXPECT_TRUE(game->held.holds(Action::MoveForward, game->bindings));
    const Vec3 before = game->cameraPos;
    frame(0.25);
    const Vec3 held = game->cameraPos;
    EXPECT_NE(held, before) << "the camera moves while the button is held";
    mouseRelease(*game, button);
    EXPECT_FALSE(game->held.holds(Action::MoveForward, game->bindings));
    frame(0.25);
    EXPECT_EQ(game->cameraPos, held) << "and stops when it is let go";
  }
}

// Home, a pad's right stick press and the page's button put the camera back where and as it
// started, wherever it flew; nothing else of the game changes.
TEST_F(InputTest, BackToTheStartViewPutsTheCameraBackAndNothingElse) {
  namespace headless = platform::headless;
  const int pageRow = [] {
    int found = -1;
    forEachPageButton([&](int row, const Binding& b) { found = b.action == Action::ResetView ? row : found; });
    return found;
  }();
  ASSERT_GE(pageRow, 0);
  const struct {
    const char* name;
    std::function<void(bool)> press;
  } inputs[] = {
      {"Home", [](bool down) { down ? headless::pushKeyDown(key::Home) : headless::pushKeyUp(key::Home); }},
      {"right stick press", [](bool down) { headless::pushGamepadButton(0, platform::gamepad::RightStick, down); }},
      {"page button", [&](bool down) { headless::pushPageButton(pageRow, down); }},
  };
  const Vec3 start = game->cameraPos;
  const float startH = game->horizontalAngle, startV = game->verticalAngle;
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.name);
    keyDown(*game, key::W);
    frame(0.5);
    keyUp(*game, key::W);
    moveAfter(0.01, 40, -25);
    moveAfter(0.01, 40, -25);
    keyDown(*game, key::P);
    ASSERT_NE(game->cameraPos, start);
    ASSERT_NE(game->horizontalAngle, startH);
    const bool paused = game->paused;
    const int pizzas = game->scene.pizzaCount;
    input.press(true);
    actNow(*game);
    input.press(false);
    actNow(*game);
    EXPECT_EQ(game->cameraPos, start);
    EXPECT_EQ(game->horizontalAngle, startH);
    EXPECT_EQ(game->verticalAngle, startV);
    EXPECT_EQ(game->paused, paused);
    EXPECT_EQ(game->scene.pizzaCount, pizzas);
    keyUp(*game, key::P);
  }
}

TEST_F(InputTest, LosingTheFocusReleasesEveryHeldKey) {
  for (int code : {key::W, key::Up, key::S, key::Down, key::A, key::Left, key::D, key::Right, key::Space, key::Control})
    keyDown(*game, code);
  focusLost(*game);
  frame(1.0);
  EXPECT_EQ(game->cameraPos, (Vec3{-5.5f, 6.0f, 10.0f})) << "the camera does not drift on";
}

// F11 switches between the window and full screen and back; the switch is no focus loss (a
// held key stays held) and Escape still ends the game in full screen.
TEST_F(InputTest, F11SwitchesFullScreenAndBackWithoutTouchingTheGame) {
  keyDown(*game, key::W);
  keyDown(*game, key::F11);
  EXPECT_TRUE(platform::headless::fullScreen());
  EXPECT_TRUE(game->held.holds(Action::MoveForward, game->bindings));
  keyDown(*game, key::F11);
  EXPECT_FALSE(platform::headless::fullScreen());
  keyDown(*game, key::F11);
  keyDown(*game, key::Escape);
  EXPECT_FALSE(game->running);
}

TEST_F(InputTest, KeyLWritesTheCameraLinesWithSixDecimals) {
  LogCapture log;
  keyDown(*game, key::L);
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[0], "Camera pos -5.500000 6.000000 10.000000");
  EXPECT_EQ(log.lines()[1], "Camera angle horizontal -3.895575");
  EXPECT_EQ(log.lines()[2], "Camera angle vertical -0.500000");
}

TEST_F(InputTest, MouseLookTurnsOnlyForEventsWithinAThirtiethOfASecond) {
  const float h0 = game->horizontalAngle, v0 = game->verticalAngle;
  moveAfter(0.5, 40, 40);  // the first movement only starts the interval
  EXPECT_EQ(game->horizontalAngle, h0);
  EXPECT_EQ(game->verticalAngle, v0);

  moveAfter(0.02, 10, -5);
  const double elapsed = 0.02;
  const float h1 = static_cast<float>(static_cast<double>(10 * 0.01f) * elapsed * 7.0 + h0);
  const float v1 = static_cast<float>(v0 - static_cast<double>(-5 * 0.01f) * elapsed * 7.0);
  EXPECT_NEAR(game->horizontalAngle, h1, 1e-6f) << "0.07 rad per pixel per second, to the right";
  EXPECT_NEAR(game->verticalAngle, v1, 1e-6f) << "moving up tilts the view up";
  EXPECT_GT(game->horizontalAngle, h0);
  EXPECT_GT(game->verticalAngle, v0);

  const float h2 = game->horizontalAngle;
  for (int i = 0; i < 10; ++i) moveAfter(0.05, 30, 0);  // slow and steady never turns
  EXPECT_EQ(game->horizontalAngle, h2);
}

// The look measures the time between the movements themselves: a burst that one slow frame reads
// together turns as far as the same movements read one by one (it used to turn by nothing below
// 30 frames a second, the first movement seeing the whole frame and the others none).
TEST_F(InputTest, MovementsReadTogetherTurnByTheirOwnTimes) {
  const double now = static_cast<double>(platform::headless::currentCounter()) / platform::headless::kCounterFrequency;
  float expected = game->horizontalAngle;
  for (int i = 0; i < 20; ++i) {
    platform::headless::push(platform::mouseMoveOf(40, 0, now + 0.012 * i));
    if (i > 0) expected = static_cast<float>(static_cast<double>(40 * look::kMousePerPixel) * 0.012 * look::kMouseRate + expected);
  }
  const float start = game->horizontalAngle;
  platform::processMessages();
  frame(0.25);  // a slow frame reads all twenty
  EXPECT_NEAR(game->horizontalAngle, expected, 1e-5f);
  EXPECT_GT(game->horizontalAngle - start, 0.6f) << "19 intervals of 12 ms at 40 pixels";
}

TEST_F(InputTest, PitchStopsAtTheLimitAndComesBackAtOnce) {
  moveAfter(0.5, 0, 0);
  for (int i = 0; i < 200; ++i) moveAfter(0.03, 0, -100);
  EXPECT_EQ(game->verticalAngle, look::kPitchLimit);
  moveAfter(0.03, 0, 10);
  EXPECT_LT(game->verticalAngle, look::kPitchLimit);
  for (int i = 0; i < 200; ++i) moveAfter(0.03, 0, 100);
  EXPECT_EQ(game->verticalAngle, -look::kPitchLimit);
}

TEST_F(InputTest, OneWheelNotchAwayMovesOneUnitForward) {
  frame();
  const Vec3 start = game->cameraPos, look = game->lookDirection;
  mouseWheel(*game, -1);
  EXPECT_NEAR(game->cameraPos.x, start.x + look.x, 1e-6f);
  EXPECT_NEAR(game->cameraPos.y, start.y + look.y, 1e-6f);
  EXPECT_NEAR(game->cameraPos.z, start.z + look.z, 1e-6f);
  mouseWheel(*game, 0);
  mouseWheel(*game, 1);
  EXPECT_NEAR(length(game->cameraPos - start), 0.0f, 1e-5f);
}

TEST_F(InputTest, RightClickWithNothingPickedChangesNothing) {
  game->scene.pickedObject = nullptr;
  LogCapture log;
  mousePress(*game, 1);
  mousePress(*game, 2);
  EXPECT_TRUE(log.lines().empty());
}
