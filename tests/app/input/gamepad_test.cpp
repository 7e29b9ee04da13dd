// Gamepads and the page's buttons in the whole game, through the platform's callbacks as a
// back-end calls them: the sticks move and turn the camera by the frame's time, the buttons and
// triggers act as keys do, and a pad taken away lets go of everything it held.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

#include "app/actions.h"
#include "app/in_force.h"
#include "platform/gamepad.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "scene/world_object.h"
#include "support/device_play.h"
#include "support/send_input.h"

namespace {

namespace pad = platform::gamepad;
namespace headless = platform::headless;

class GamepadTest : public DevicePlayTest {
 protected:
  // What a back-end reports, dispatched in a message step and acted on as the next frame starts.
  void axis(int index, int which, float value) {
    headless::pushGamepadAxis(index, which, value);
    actNow(*game);
  }
  void button(int index, int which, bool down) {
    headless::pushGamepadButton(index, which, down);
    actNow(*game);
  }
  // The page sends its button's binding row.
  void pageRow(int row, bool down) {
    headless::pushPageButton(row, down);
    actNow(*game);
  }
  void page(Action action, bool down) {
    int button = -1;
    forEachPageButton([&](int row, const Binding& binding) {
      if (binding.action == action) button = row;
    });
    ASSERT_GE(button, 0) << "no page button for action " << static_cast<int>(action);
    pageRow(button, down);
  }
};

// A text as the painter draws it: the characters that have a glyph's quad.
std::string drawnAs(const platform::Font& font, const std::string& text) {
  std::string drawn;
  platform::GlyphQuad quad;
  for (char c : text)
    if (platform::glyphQuad(font, static_cast<unsigned char>(c), 0, 0, quad)) drawn += c;
  return drawn;
}

}  // namespace

// Move at half and full tilt, each way: half tilt is one unit a second, full tilt a key's two.
TEST_F(GamepadTest, TheLeftStickMovesAtItsTiltOfAKeysSpeed) {
  const struct {
    const char* name;
    int axis;
    float value;
    float forward, rightward;  // units moved in one second
  } cases[] = {
      {"half forward", pad::LeftY, -kMoveHalf, 1, 0}, {"full forward", pad::LeftY, -1, 2, 0},
      {"half back", pad::LeftY, kMoveHalf, -1, 0},    {"half right", pad::LeftX, kMoveHalf, 0, 1},
      {"full left", pad::LeftX, -1, 0, -2},           {"inside the dead zone", pad::LeftX, 0.15f, 0, 0},
  };
  for (const auto& c : cases) {
    const Vec3 look = game->lookDirection, side = right();
    axis(0, c.axis, c.value);
    const Vec3 moved = framesFor(1.0);
    axis(0, c.axis, 0);
    EXPECT_NEAR(dot(moved, look), c.forward, 1e-3f) << c.name;
    EXPECT_NEAR(dot(moved, side), c.rightward, 1e-3f) << c.name;
    EXPECT_NEAR(length(moved), std::hypot(c.forward, c.rightward), 1e-3f) << c.name;
  }
  EXPECT_NEAR(length(framesFor(0.5)), 0.0f, 1e-6f) << "the stick at rest, the camera stands";
}

// The right stick turns at its rate by the frame's time; the pitch stops as the mouse's does.
TEST_F(GamepadTest, TheRightStickTurnsAtItsRateAndThePitchStopsAtTheLimit) {
  const struct {
    const char* name;
    int axis;
    float value;
    double seconds;
    float yaw, pitchTo;  // the turn to the right, and the pitch reached from the start's -0.5
  } cases[] = {
      {"full right", pad::RightX, 1, 1.0, 2.5f, -0.5f},
      {"full left, half a second", pad::RightX, -1, 0.5, -1.25f, -0.5f},
      {"full up", pad::RightY, -1, 1.0, 0, 1.3f},
      {"full up for longer", pad::RightY, -1, 2.0, 0, look::kPitchLimit},
      {"full down", pad::RightY, 1, 1.0, 0, -look::kPitchLimit},
  };
  for (const auto& c : cases) {
    game->verticalAngle = -0.5f;
    const float yaw = game->horizontalAngle;
    axis(0, c.axis, c.value);
    framesFor(c.seconds);
    axis(0, c.axis, 0);
    EXPECT_NEAR(game->horizontalAngle - yaw, c.yaw, 1e-4f) << c.name;
    EXPECT_NEAR(game->verticalAngle, c.pitchTo, 1e-4f) << c.name;
    EXPECT_LE(std::abs(game->verticalAngle), look::kPitchLimit) << c.name;
  }
}

// Keys and sticks together never go faster than a key on an axis; a key's own path stays.
TEST_F(GamepadTest, KeysAndSticksTogetherNeverExceedAKey) {
  namespace key = platform::key;
  const struct {
    const char* name;
    int keys[2];
    float pad0, pad1;  // LeftY of two pads
    float forward;     // units in one second
  } cases[] = {
      {"W and the stick forward", {key::W}, -1, 0, 2},
      {"W and half the stick", {key::W}, -kMoveHalf, 0, 2},
      {"W and Up and the stick", {key::W, key::Up}, -1, 0, 2},
      {"W and two pads", {key::W}, -1, -1, 2},
      {"two pads", {}, -1, -1, 2},
      {"W and the stick back", {key::W}, 1, 0, 0},
      {"S and half the stick forward", {key::S}, -kMoveHalf, 0, -1},
      {"half and half from two pads", {}, -kMoveHalf, -kMoveHalf, 2},
  };
  for (const auto& c : cases) {
    const Vec3 look = game->lookDirection;
    for (int code : c.keys)
      if (code) keyDown(*game, code);
    axis(0, pad::LeftY, c.pad0);
    axis(1, pad::LeftY, c.pad1);
    const Vec3 moved = framesFor(1.0);
    for (int code : c.keys)
      if (code) keyUp(*game, code);
    axis(0, pad::LeftY, 0);
    axis(1, pad::LeftY, 0);
    EXPECT_NEAR(dot(moved, look), c.forward, 1e-3f) << c.name;
    EXPECT_NEAR(length(moved), std::abs(c.forward), 1e-3f) << c.name;
  }
}

// Pulled past 0.6 the right trigger places a pizza, and the very frame after shows the counter
// at 5; shaking above 0.4 does not click again, letting go below it and pulling again does.
TEST_F(GamepadTest, TheRightTriggerPlacesAPizzaThatTheNextFrameCounts) {
  axis(0, pad::RightTrigger, 0.55f);
  EXPECT_EQ(game->scene.pizzaCount, 0);
  axis(0, pad::RightTrigger, 0.7f);
  EXPECT_EQ(game->scene.pizzaCount, 1) << "at once, in the message step";
  DrawCapture capture;
  frame();
  EXPECT_NE(textsDrawnWith(capture, *game->hudFont).find("You have 5 pizza"), std::string::npos) << textsDrawnWith(capture, *game->hudFont);
  for (float shake : {0.45f, 0.9f, 0.41f, 1.0f}) axis(0, pad::RightTrigger, shake);
  EXPECT_EQ(game->scene.pizzaCount, 1);
  axis(0, pad::RightTrigger, 0.3f);
  axis(0, pad::RightTrigger, 1.0f);
  EXPECT_EQ(game->scene.pizzaCount, 0) << "the second pull takes the pizza under the crosshair";
}

// Events of a message step act before the next frame draws: the help a button opened is in
// that frame's picture, and a stick moves the camera in that frame already.
TEST_F(GamepadTest, APressActsInTheFrameThatFollowsItsMessageStep) {
  button(0, pad::Back, true);
  headless::pushGamepadAxis(0, pad::LeftY, -1);
  platform::processMessages();
  const Vec3 start = game->cameraPos;
  DrawCapture capture;
  frame(kFrame);
  EXPECT_TRUE(game->overlays.help);
  EXPECT_NE(textsDrawnWith(capture, *game->titleFont).find("Controls"), std::string::npos);
  EXPECT_NEAR(length(game->cameraPos - start), 2 * kFrame, 1e-5);
}

// Buttons and triggers do what their keys do; the shoulders are held like Space and Control.
TEST_F(GamepadTest, ButtonsActAsTheirKeysAndShouldersAreHeld) {
  button(0, pad::Start, true);
  EXPECT_TRUE(game->paused);
  button(0, pad::Start, false);
  EXPECT_TRUE(game->paused) << "a release does nothing";
  button(0, pad::DpadUp, true);
  EXPECT_EQ(game->scentView.mode, ScentMode::Map);
  button(0, pad::DpadDown, true);
  EXPECT_TRUE(game->overlays.statistics);
  axis(0, pad::LeftTrigger, 1);
  EXPECT_EQ(game->scene.pickedObject->lastToggleTime, static_cast<float>(game->gameTime)) << "the door under the crosshair";
  button(0, pad::RightShoulder, true);
  const Vec3 up = game->cameraUp;
  const Vec3 moved = framesFor(0.5);
  EXPECT_NEAR(dot(moved, up), 1.0f, 1e-3f);
  button(0, pad::RightShoulder, false);
  button(0, pad::LeftShoulder, true);
  EXPECT_NEAR(dot(framesFor(0.5), game->cameraUp), -1.0f, 1e-3f);
  button(0, pad::LeftShoulder, false);
  const int unbound[] = {pad::A, pad::B, pad::Guide, pad::LeftStick, pad::kButtonCount, -1};
  for (int which : unbound) button(0, which, true);
  EXPECT_NEAR(length(framesFor(0.5)), 0.0f, 1e-6f);
  EXPECT_TRUE(game->running);
}

// A pad taken away lets go of its buttons, its triggers and its sticks; another pad keeps its
// own; a trigger held at the removal clicks again at the next pull.
TEST_F(GamepadTest, RemovingAPadLetsGoOfEverythingItHeldAndOnlyThat) {
  button(0, pad::RightShoulder, true);
  axis(0, pad::LeftY, -1);
  axis(0, pad::RightX, 1);
  axis(0, pad::RightTrigger, 1);
  ASSERT_EQ(game->scene.pizzaCount, 1);
  button(1, pad::RightShoulder, true);
  axis(1, pad::LeftX, 1);
  framesFor(0.25);

  headless::pushGamepadRemoved(0);
  platform::processMessages();
  const float yaw = game->horizontalAngle;
  const Vec3 up = game->cameraUp, side = right(), look = game->lookDirection;
  const Vec3 moved = framesFor(0.5);
  EXPECT_EQ(game->horizontalAngle, yaw) << "pad 0's right stick let go";
  EXPECT_NEAR(dot(moved, look), 0.0f, 1e-3f) << "pad 0's left stick let go";
  EXPECT_NEAR(dot(moved, side), 1.0f, 1e-3f) << "pad 1 still moves right";
  EXPECT_NEAR(dot(moved, up), 1.0f, 1e-3f) << "pad 1's shoulder still holds the move up";

  button(1, pad::RightShoulder, false);  // pad 0's release never came; pad 1's is its own
  axis(1, pad::LeftX, 0);
  EXPECT_NEAR(length(framesFor(0.5)), 0.0f, 1e-6f);
  const int pizzas = game->scene.pizzaCount;
  axis(0, pad::RightTrigger, 1);
  EXPECT_NE(game->scene.pizzaCount, pizzas) << "a pad plugged in again pulls a fresh trigger";
  for (int index : {-1, pad::kMaxPads}) {
    headless::pushGamepadButton(index, pad::Start, true);
    headless::pushGamepadAxis(index, pad::LeftY, -1);
    headless::pushGamepadRemoved(index);
  }
  platform::processMessages();
  EXPECT_FALSE(game->paused);
  EXPECT_NEAR(length(framesFor(0.5)), 0.0f, 1e-6f) << "pads beyond the platform's count are nobody's";
}

// The page's buttons: up and down held while pressed, the others act on the press; a row that is
// not a page button's does nothing, whatever action it has.
TEST_F(GamepadTest, PageButtonsHoldUpAndDownAndActOnThePress) {
  page(Action::MoveUp, true);
  EXPECT_NEAR(dot(framesFor(0.5), game->cameraUp), 1.0f, 1e-3f);
  page(Action::MoveUp, false);
  EXPECT_NEAR(length(framesFor(0.5)), 0.0f, 1e-6f);
  page(Action::PauseAnts, true);
  page(Action::PauseAnts, false);
  EXPECT_TRUE(game->paused);
  page(Action::TakeEveryPizza, true);
  page(Action::CycleScentView, true);
  EXPECT_EQ(game->scentView.mode, ScentMode::Map);
  // Rows of other inputs, and no rows at all.
  for (Action other : {Action::Quit, Action::PlaceOrTakePizza, Action::SaveScreenshot, Action::MoveForward})
    pageRow(std::countr_zero(bindingRowsOf(other)), true);
  pageRow(-1, true);
  pageRow(1000, true);
  EXPECT_TRUE(game->running);
  EXPECT_EQ(game->scene.pizzaCount, 0);
  EXPECT_NEAR(length(framesFor(0.5)), 0.0f, 1e-6f);
  page(Action::MoveDown, true);
  focusLost(*game);
  EXPECT_NEAR(length(framesFor(0.5)), 0.0f, 1e-6f) << "a lost focus lets go of the page's buttons too";
}

// The first seconds' hint names the help's input of the device played last.
TEST_F(GamepadTest, TheHintNamesTheHelpOfTheDevicePlayedLast) {
  const struct {
    const char* name;
    void (*play)();
    const char* hint;
  } cases[] = {
      {"nothing yet", [] {}, "F1 controls"},
      {"a pad's button", [] { headless::pushGamepadButton(0, pad::A, true); }, "Back controls"},
      {"a finger", [] { headless::pushTouch({.phase = platform::TouchPhase::Down, .id = 1, .x = 900, .y = 100}); },
       "Tap Controls for help"},
      {"a key", [] { headless::pushKeyDown('Q'); }, "F1 controls"},
  };
  for (const auto& c : cases) {
    c.play();
    platform::processMessages();
    DrawCapture capture;
    frame();
    ASSERT_LT(game->gameTime, kHintSeconds) << c.name;
    const std::string texts = textsDrawnWith(capture, *game->hudFont);
    EXPECT_NE(texts.find(drawnAs(*game->hudFont, c.hint)), std::string::npos) << c.name << ": " << texts;
  }
}

// The help lists the controls of the device played last, and names that device's help button.
TEST_F(GamepadTest, TheHelpListsTheControlsOfTheDevicePlayedLast) {
  frame(kHintSeconds + kHintFadeSeconds + 1);  // the hint has gone
  keyDown(*game, platform::key::F1);
  const struct {
    const char* name;
    void (*play)();
    Device device;
    const char* closeLine;
  } cases[] = {
      {"a pad's button", [] { headless::pushGamepadButton(0, pad::A, true); }, Device::Gamepad,
       "Press Back again to close"},
      {"a key", [] { headless::pushKeyDown('Q'); }, Device::KeyboardMouse, "Press F1 again to close"},
      {"a pad's stick", [] { headless::pushGamepadAxis(2, pad::RightY, 0.5f); }, Device::Gamepad,
       "Press Back again to close"},
      {"a click", [] { headless::pushMousePress(2); }, Device::KeyboardMouse, "Press F1 again to close"},
      {"a finger", [] { headless::pushTouch({.phase = platform::TouchPhase::Down, .id = 1, .x = 900, .y = 100}); },
       Device::Touch, "Tap Controls again to close"},
  };
  for (const auto& c : cases) {
    c.play();
    platform::processMessages();
    std::string lines;
    forEachHelpLine(c.device, platformOffers(), [&](const char* inputs, const char* text) {
      lines.append(inputs).append(text);
    });
    DrawCapture capture;
    frame();
    ASSERT_TRUE(game->overlays.help) << c.name;
    EXPECT_NE(textsDrawnWith(capture, *game->hudFont).find(drawnAs(*game->hudFont, lines)), std::string::npos)
        << c.name << ": " << textsDrawnWith(capture, *game->hudFont);
    EXPECT_NE(textsDrawnWith(capture, *game->smallFont).find(drawnAs(*game->smallFont, c.closeLine)), std::string::npos)
        << c.name;
  }
  // A stick's drift within its dead zone is no play.
  headless::pushGamepadAxis(0, pad::LeftX, 0.1f);
  headless::pushGamepadAxis(0, pad::RightY, 0.1f);
  headless::pushGamepadAxis(0, pad::LeftTrigger, 0.5f);
  platform::processMessages();
  EXPECT_EQ(game->lastDevice, Device::Touch);
}
