// SDL's game controllers in the layout every back-end reports (platform/gamepad.h): the mapping
// by table, then whole pads through SDL's own event queue, plugged in and out without a window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/gamepad.h"
#include "platform/sdl/sdl.h"
#include "platform/window.h"
#include "sdl/virtual_pad.h"

namespace {

namespace gamepad = platform::gamepad;
using platform::sdl::gamepadAxis, platform::sdl::gamepadAxisValue, platform::sdl::gamepadButton;

TEST(SdlGamepadMapping, ButtonsByTheirPlaceOnThePad) {
  const std::pair<SDL_GameControllerButton, int> buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, gamepad::A},
      {SDL_CONTROLLER_BUTTON_B, gamepad::B},
      {SDL_CONTROLLER_BUTTON_X, gamepad::X},
      {SDL_CONTROLLER_BUTTON_Y, gamepad::Y},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, gamepad::LeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, gamepad::RightShoulder},
      {SDL_CONTROLLER_BUTTON_BACK, gamepad::Back},
      {SDL_CONTROLLER_BUTTON_START, gamepad::Start},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, gamepad::LeftStick},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, gamepad::RightStick},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, gamepad::DpadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, gamepad::DpadDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, gamepad::DpadLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, gamepad::DpadRight},
      {SDL_CONTROLLER_BUTTON_GUIDE, gamepad::Guide},
      // Buttons of some pads only: none of the game's.
      {SDL_CONTROLLER_BUTTON_MISC1, -1},
      {SDL_CONTROLLER_BUTTON_PADDLE1, -1},
      {SDL_CONTROLLER_BUTTON_PADDLE4, -1},
      {SDL_CONTROLLER_BUTTON_TOUCHPAD, -1},
      {SDL_CONTROLLER_BUTTON_INVALID, -1},
      {SDL_CONTROLLER_BUTTON_MAX, -1},
  };
  for (const auto& [sdl, ours] : buttons) EXPECT_EQ(gamepadButton(sdl), ours) << "SDL's button " << sdl;
}

TEST(SdlGamepadMapping, AxesAndTheirScale) {
  struct Row {
    SDL_GameControllerAxis sdl;
    int ours;
    Sint16 value;
    float scaled;
  };
  const Row rows[] = {
      // Sticks: both ends are full tilt, the middle is rest; y is down on both.
      {SDL_CONTROLLER_AXIS_LEFTX, gamepad::LeftX, -32768, -1.0f},
      {SDL_CONTROLLER_AXIS_LEFTX, gamepad::LeftX, 0, 0.0f},
      {SDL_CONTROLLER_AXIS_LEFTX, gamepad::LeftX, 32767, 1.0f},
      {SDL_CONTROLLER_AXIS_LEFTY, gamepad::LeftY, -32767, -1.0f},
      {SDL_CONTROLLER_AXIS_LEFTY, gamepad::LeftY, 16384, 16384.0f / 32767.0f},
      {SDL_CONTROLLER_AXIS_RIGHTX, gamepad::RightX, -16384, -16384.0f / 32767.0f},
      {SDL_CONTROLLER_AXIS_RIGHTY, gamepad::RightY, 32767, 1.0f},
      {SDL_CONTROLLER_AXIS_RIGHTY, gamepad::RightY, -32768, -1.0f},
      // Triggers: let go at 0, pressed home at the maximum; nothing below let go.
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, gamepad::LeftTrigger, 0, 0.0f},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, gamepad::LeftTrigger, 32767, 1.0f},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, gamepad::RightTrigger, 19661, 19661.0f / 32767.0f},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, gamepad::RightTrigger, -32768, 0.0f},
  };
  for (const Row& row : rows) {
    const char* name = SDL_GameControllerGetStringForAxis(row.sdl);
    EXPECT_EQ(gamepadAxis(row.sdl), row.ours) << name;
    EXPECT_FLOAT_EQ(gamepadAxisValue(row.ours, row.value), row.scaled) << name << " at " << row.value;
  }
  EXPECT_EQ(gamepadAxis(SDL_CONTROLLER_AXIS_INVALID), -1);
  EXPECT_EQ(gamepadAxis(SDL_CONTROLLER_AXIS_MAX), -1);
}

// What the game heard, pad by pad: each axis's last value, each button's state, the removals.
struct Heard {
  std::array<std::array<float, gamepad::kAxisCount>, gamepad::kMaxPads> axes{};
  std::array<std::array<bool, gamepad::kButtonCount>, gamepad::kMaxPads> buttons{};
  std::vector<int> removed;
  int outOfRange = 0;  // callbacks with a pad, axis or button outside the layout
};

platform::InputCallbacks recorder(Heard& heard) {
  platform::InputCallbacks callbacks;
  callbacks.user = &heard;
  callbacks.event = [](void* user, const platform::InputEvent& e) {
    Heard& h = *static_cast<Heard*>(user);
    const int pad = e.pad;
    if (!gamepad::validPad(pad)) return void(++h.outOfRange);
    switch (e.kind) {
      case platform::EventKind::PadAxis:
        if (e.code < 0 || e.code >= gamepad::kAxisCount) ++h.outOfRange;
        else h.axes[pad][e.code] = e.value;
        break;
      case platform::EventKind::Press:
      case platform::EventKind::Release:
        if (e.source != platform::Source::PadButton || e.code < 0 || e.code >= gamepad::kButtonCount) ++h.outOfRange;
        else h.buttons[pad][e.code] = e.kind == platform::EventKind::Press;
        break;
      case platform::EventKind::PadRemoved:
        h.removed.push_back(pad);
        h.axes[pad] = {};
        h.buttons[pad] = {};
        break;
      default: ++h.outOfRange; break;
    }
  };
  return callbacks;
}

// Real pads of SDL's making in its joystick list; events pumped as the game's message step does.
class SdlGamepads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  // Every pad pulled out again and its removal handled, so the next test starts with no pads.
  void TearDown() override {
    for (virtual_pad::Pad& pad : pads_)
      if (pad.joystick) virtual_pad::detach(pad);
    pump();
  }

  int plugIn() {
    pads_.push_back(virtual_pad::attach());
    EXPECT_NE(pads_.back().joystick, nullptr) << SDL_GetError();
    pump();
    return static_cast<int>(pads_.size()) - 1;
  }
  void pullOut(int index) {
    EXPECT_TRUE(virtual_pad::detach(pads_[index]));
    pump();
  }
  void axis(int index, SDL_GameControllerAxis axis, Sint16 value) {
    EXPECT_TRUE(virtual_pad::setAxis(pads_[index], axis, value)) << SDL_GetError();
    pump();
  }
  void button(int index, SDL_GameControllerButton button, bool down) {
    EXPECT_TRUE(virtual_pad::setButton(pads_[index], button, down)) << SDL_GetError();
    pump();
  }
  void pump() {
    const platform::InputCallbacks callbacks = recorder(heard_);
    SDL_Event event;
    while (SDL_PollEvent(&event)) platform::sdl::gamepadEvent(event, event.common.timestamp / 1000.0, callbacks);
  }

  Heard heard_;
  std::vector<virtual_pad::Pad> pads_;
};

TEST_F(SdlGamepads, SticksTriggersAndButtonsReachTheGame) {
  const int pad = plugIn();
  axis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  axis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 16384);
  axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, virtual_pad::kTriggerPressed);
  button(pad, SDL_CONTROLLER_BUTTON_Y, true);
  button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  EXPECT_FLOAT_EQ(heard_.axes[0][gamepad::LeftY], -1.0f);
  EXPECT_NEAR(heard_.axes[0][gamepad::RightX], 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(heard_.axes[0][gamepad::RightTrigger], 1.0f);
  EXPECT_FLOAT_EQ(heard_.axes[0][gamepad::LeftTrigger], 0.0f);
  EXPECT_TRUE(heard_.buttons[0][gamepad::Y]);
  EXPECT_TRUE(heard_.buttons[0][gamepad::DpadDown]);
  EXPECT_FALSE(heard_.buttons[0][gamepad::A]);

  axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, virtual_pad::kTriggerReleased);
  button(pad, SDL_CONTROLLER_BUTTON_Y, false);
  EXPECT_FLOAT_EQ(heard_.axes[0][gamepad::RightTrigger], 0.0f);
  EXPECT_FALSE(heard_.buttons[0][gamepad::Y]);
  EXPECT_TRUE(heard_.buttons[0][gamepad::DpadDown]);
  EXPECT_EQ(heard_.outOfRange, 0);
  EXPECT_TRUE(heard_.removed.empty());
}

// The paddles and the touchpad button of some pads press nothing of the game's.
TEST_F(SdlGamepads, ButtonsBeyondTheLayoutPressNothing) {
  const int pad = plugIn();
  for (int b = SDL_CONTROLLER_BUTTON_MISC1; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    button(pad, static_cast<SDL_GameControllerButton>(b), true);
  EXPECT_EQ(heard_.buttons[0], (std::array<bool, gamepad::kButtonCount>{}));
  EXPECT_EQ(heard_.outOfRange, 0);
}

// Numbers go to pads as they arrive, come free when a pad leaves and are given again; what a
// pad held goes with it, and a fifth pad waits for a free number.
TEST_F(SdlGamepads, HotPlugNumbersPadsAndReportsRemovals) {
  for (int i = 0; i < gamepad::kMaxPads + 1; ++i) plugIn();
  for (int i = 0; i < gamepad::kMaxPads + 1; ++i) axis(i, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(1000 * (i + 1)));
  for (int pad = 0; pad < gamepad::kMaxPads; ++pad)
    EXPECT_FLOAT_EQ(heard_.axes[pad][gamepad::LeftX], gamepadAxisValue(gamepad::LeftX, 1000 * (pad + 1))) << pad;

  // The second pad leaves while its stick is held: the fifth takes its number, stick and all.
  pullOut(1);
  EXPECT_EQ(heard_.removed, std::vector<int>{1});
  EXPECT_FLOAT_EQ(heard_.axes[1][gamepad::LeftX], gamepadAxisValue(gamepad::LeftX, 5000));
  axis(4, SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_FLOAT_EQ(heard_.axes[1][gamepad::LeftX], 0.0f);

  pullOut(0);
  EXPECT_EQ(heard_.removed, (std::vector<int>{1, 0}));
  const int late = plugIn();
  button(late, SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(heard_.buttons[0][gamepad::A]) << "the new pad did not get the free number 0";
  pullOut(late);
  EXPECT_EQ(heard_.removed, (std::vector<int>{1, 0, 0}));
  EXPECT_FALSE(heard_.buttons[0][gamepad::A]);
  EXPECT_EQ(heard_.outOfRange, 0);
}

// A pad that arrives with a button down and a stick tilted gives the game that state at once.
TEST_F(SdlGamepads, WhatIsHeldAtPlugInIsReported) {
  pads_.push_back(virtual_pad::attach());
  ASSERT_NE(pads_.back().joystick, nullptr) << SDL_GetError();
  virtual_pad::setButton(pads_.back(), SDL_CONTROLLER_BUTTON_START, true);
  virtual_pad::setAxis(pads_.back(), SDL_CONTROLLER_AXIS_RIGHTY, 32767);
  pump();
  EXPECT_TRUE(heard_.buttons[0][gamepad::Start]);
  EXPECT_FLOAT_EQ(heard_.axes[0][gamepad::RightY], 1.0f);
}

}  // namespace
