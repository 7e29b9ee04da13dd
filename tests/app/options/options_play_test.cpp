// The player's settings in the whole game: the look's sensitivity and inversion on every device,
// the steady mouse look, the dead zones, the field of view, the rumble, and the options screen
// played by keys, pad and page button: a rebound action, a swap said, Escape closing it, the
// camera held while it is open, and what is saved.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/frame.h"
#include "app/in_force.h"
#include "app/options/options_input.h"
#include "app/options/options_overlay.h"
#include "platform/gamepad.h"
#include "platform/keys.h"
#include "platform/touch.h"
#include "platform/window.h"
#include "support/device_play.h"
#include "support/send_input.h"

namespace {

namespace headless = platform::headless;
namespace key = platform::key;
namespace pad = platform::gamepad;
using platform::TouchPhase;

struct Turn {
  float yaw = 0, pitch = 0;
};

class OptionsPlayTest : public DevicePlayTest {
 protected:
  void useSettings(const Settings& settings) {
    game->settings.values = settings;
    applySettings(*game);
  }
  // Whether the page would keep a key from the browser, as the game publishes it after a frame.
  bool claimed(int key) {
    publishToPlatform(*game);
    return headless::claimedKeys().claims(key);
  }
  // The turn an input gives from the start angles.
  template <class Input>
  Turn turnBy(Input input) {
    game->horizontalAngle = 0.5f;
    game->verticalAngle = 0;
    input();
    return {game->horizontalAngle - 0.5f, game->verticalAngle};
  }
  void padButton(int button) {
    headless::pushGamepadButton(0, button, true);
    headless::pushGamepadButton(0, button, false);
    actNow(*game);
  }
  void press(int code) {
    keyDown(*game, code);
    keyUp(*game, code);
  }
  void pageButton(int row) {
    headless::pushPageButton(row, true);
    headless::pushPageButton(row, false);
    actNow(*game);
  }
  // The options open on a page, the focus on its first row.
  void openOn(SettingsPage page) {
    press(key::O);
    ASSERT_TRUE(game->optionsScreen.open);
    while (game->optionsScreen.page != page) press(key::Tab);
  }
  // An action's keys rebound on the options screen: its row chosen, Enter, the new key.
  void rebind(Action action, int newKey) {
    openOn(SettingsPage::Keys);
    OptionsRow rows[OptionsScreen::kMaxRows];
    const int count = optionsRows(SettingsPage::Keys, rows);
    while (rows[game->optionsScreen.focus].action != action) {
      press(key::Down);
      ASSERT_LT(game->optionsScreen.focus, count);
    }
    press(key::Enter);
    ASSERT_TRUE(game->optionsScreen.waitingForInput);
    EXPECT_TRUE(claimed(newKey)) << "any key may be the new one";
    press(newKey);
  }
  int optionsRow() const { return bindingRow({InputKind::PageButton, 7}); }
};

}  // namespace

// The same hand movement on each device: the mouse in small steps within a thirtieth of a second
// (after a pause, which only restarts the interval), the right stick for half a second, a drag up
// and to the right. 2x turns twice as far for the same mouse, pad and drag input; inverted turns the vertical the
// other way and the horizontal as before; 1x is the look of the defaults, bit for bit.
TEST_F(OptionsPlayTest, SensitivityScalesAndInversionTurnsOverTheLookOfEveryDevice) {
  const auto mouse = [&] {
    headless::advanceSeconds(1);
    mouseMove(*game, 1, 1);
    for (int i = 0; i < 6; ++i) {
      headless::advanceSeconds(0.01);
      mouseMove(*game, 12, -6);
    }
  };
  const auto stick = [&] {
    frame(kFrame);  // the clock caught up with the time the mouse took
    headless::pushGamepadAxis(0, pad::RightX, 0.8f);
    platform::processMessages();
    headless::pushGamepadAxis(0, pad::RightY, -0.6f);
    platform::processMessages();
    framesFor(0.5);
    headless::pushGamepadAxis(0, pad::RightX, 0);
    platform::processMessages();
    headless::pushGamepadAxis(0, pad::RightY, 0);
    platform::processMessages();
    frame(kFrame);
  };
  const auto drag = [&] {
    const auto finger = [&](TouchPhase phase, float x, float y) {
      headless::pushTouch({.phase = phase, .id = 3, .x = x, .y = y, .pixelsPerUnit = 1});
      platform::processMessages();
      frame(kFrame);
    };
    finger(TouchPhase::Down, 600, 400);
    for (int step = 1; step <= 4; ++step) finger(TouchPhase::Move, 600 + 40.0f * step, 400 - 20.0f * step);
    finger(TouchPhase::Up, 760, 320);
  };
  const struct {
    const char* device;
    std::function<void()> input;
    float Settings::*sensitivity;
    bool Settings::*invert;
  } devices[] = {
      {"mouse", mouse, &Settings::mouseSensitivity, &Settings::invertMouse},
      {"pad", stick, &Settings::padSensitivity, &Settings::invertPad},
      {"drag", drag, &Settings::touchSensitivity, &Settings::invertTouch},
  };
  for (const auto& d : devices) {
    useSettings(Settings());
    const Turn once = turnBy(d.input);
    EXPECT_GT(once.yaw, 0.05f) << d.device;
    EXPECT_GT(once.pitch, 0.02f) << d.device << ": up";

    Settings twice;
    twice.*d.sensitivity = 2;
    useSettings(twice);
    const Turn doubled = turnBy(d.input);
    EXPECT_NEAR(doubled.yaw, 2 * once.yaw, 1e-5f) << d.device;
    EXPECT_NEAR(doubled.pitch, 2 * once.pitch, 1e-5f) << d.device;

    Settings inverted;
    inverted.*d.invert = true;
    useSettings(inverted);
    const Turn over = turnBy(d.input);
    EXPECT_FLOAT_EQ(over.yaw, once.yaw) << d.device;
    EXPECT_FLOAT_EQ(over.pitch, -once.pitch) << d.device;
  }
}

// The steady look turns by the pixel: the same hand movement read at 20 and at 60 frames a
// second (one mouse event a frame) turns the same; the designed look turns nothing at 20, where
// its events come more than a thirtieth of a second apart.
TEST_F(OptionsPlayTest, SteadyMouseLookTurnsTheSameAtTwentyAndSixtyFramesASecond) {
  constexpr int kPixels = 240;
  const auto movedAt = [&](int framesPerSecond) {
    return turnBy([&] {
      const int pixels = kPixels / framesPerSecond;
      for (int i = 0; i < framesPerSecond; ++i) {
        headless::advanceSeconds(1.0 / framesPerSecond);
        headless::pushMouseMove(pixels, 0);
        platform::processMessages();
        updateAndDrawFrame(*game);
      }
    });
  };
  Settings steady;
  steady.steadyMouseLook = true;
  useSettings(steady);
  const float expected = kPixels * look::kSteadyRadiansPerPixel;
  EXPECT_NEAR(movedAt(20).yaw, expected, 1e-5f);
  EXPECT_NEAR(movedAt(60).yaw, expected, 1e-5f);
  steady.mouseSensitivity = 0.5f;
  useSettings(steady);
  EXPECT_NEAR(movedAt(20).yaw, expected / 2, 1e-5f);

  useSettings(Settings());
  EXPECT_EQ(movedAt(20).yaw, 0.0f);
  EXPECT_NEAR(movedAt(60).yaw, expected, 1e-3f) << "one event a frame at 60: the steady look's own angle";
}

// A movement key rebound on the options screen moves from its new key and no longer from the
// old one; a key taken from another action swaps the two, and the screen says so.
TEST_F(OptionsPlayTest, AReboundActionWorksFromItsNewKeyOnlyAndASwapIsSaid) {
  rebind(Action::MoveForward, 'I');
  EXPECT_FALSE(game->optionsScreen.waitingForInput);
  EXPECT_STREQ(game->optionsScreen.notice, "");
  press(key::Escape);
  ASSERT_FALSE(game->optionsScreen.open);
  ASSERT_TRUE(game->running);

  const struct {
    int key;
    float forward;  // units in one second
  } cases[] = {{'I', 2}, {key::W, 0}, {key::Up, 2}};
  for (const auto& c : cases) {
    const Vec3 look = game->lookDirection;
    keyDown(*game, c.key);
    const Vec3 moved = framesFor(1.0);
    keyUp(*game, c.key);
    EXPECT_NEAR(dot(moved, look), c.forward, 0.05f) << c.key;
  }

  rebind(Action::MoveForward, key::S);
  EXPECT_STREQ(game->optionsScreen.notice, "Swapped: Move forward on S, Move back on I.");
  DrawCapture capture;
  frame();
  EXPECT_NE(textsDrawnWith(capture, *game->smallFont).find("Swapped: Move forward on S, Move back on I."),
            std::string::npos);
  EXPECT_EQ(inputsOf(game->settings.values, Action::MoveBack, Device::KeyboardMouse),
            (std::vector<Input>{{InputKind::Key, 'I'}, {InputKind::Key, key::Down}}));
}

// While the options are open the camera stands still whatever is held, moved or tilted, the
// pointer is free, the screen's keys are the game's (not the page's), and Escape closes them
// without quitting; the options' key, the pad's Guide and
// B, and the page's Options button open and close them; the help names a rebound key.
TEST_F(OptionsPlayTest, OpenOptionsHoldTheCameraAndEscapeClosesThemWithoutQuitting) {
  EXPECT_FALSE(claimed(key::Tab)) << "the page keeps Tab while no screen is open";
  keyDown(*game, key::W);
  press(key::O);
  ASSERT_TRUE(game->optionsScreen.open);
  EXPECT_FALSE(headless::mouseLocked());
  EXPECT_TRUE(claimed(key::Tab));
  EXPECT_FALSE(claimed('Q'));
  const Vec3 position = game->cameraPos;
  const float yaw = game->horizontalAngle, pitch = game->verticalAngle;
  headless::pushGamepadAxis(0, pad::LeftY, -1);
    platform::processMessages();
  headless::pushGamepadAxis(0, pad::RightX, 1);
    platform::processMessages();
  for (int i = 0; i < 30; ++i) {
    headless::pushMouseMove(5, 5);
    headless::pushMouseWheel(-1);
    frame(kFrame);
  }
  headless::pushGamepadAxis(0, pad::LeftY, 0);
    platform::processMessages();
  headless::pushGamepadAxis(0, pad::RightX, 0);
    platform::processMessages();
  frame(kFrame);
  EXPECT_EQ(game->cameraPos, position);
  EXPECT_EQ(game->horizontalAngle, yaw);
  EXPECT_EQ(game->verticalAngle, pitch);

  press(key::Escape);
  EXPECT_FALSE(game->optionsScreen.open);
  EXPECT_TRUE(game->running);
  EXPECT_TRUE(headless::mouseLocked());
  EXPECT_EQ(length(framesFor(0.5)), 0.0f) << "W was let go when the options opened";

  padButton(pad::Guide);
  EXPECT_TRUE(game->optionsScreen.open);
  padButton(pad::B);
  EXPECT_FALSE(game->optionsScreen.open);
  pageButton(optionsRow());
  EXPECT_TRUE(game->optionsScreen.open);
  pageButton(optionsRow());
  EXPECT_FALSE(game->optionsScreen.open);
  press(key::Escape);
  EXPECT_FALSE(game->running) << "with no screen open Escape quits";
}

// The pad steps through the screen: the left stick down once and then, held, again after the
// first repeat; the shoulders turn the page, A selects, and the d-pad changes a value.
TEST_F(OptionsPlayTest, APadStepsThroughTheOptionsAndChangesAValue) {
  padButton(pad::Guide);
  headless::pushGamepadAxis(0, pad::LeftY, 1);
    platform::processMessages();
  frame(kFrame);
  EXPECT_EQ(game->optionsScreen.focus, 1);
  frame(0.2);
  EXPECT_EQ(game->optionsScreen.focus, 1);
  frame(0.25);
  EXPECT_EQ(game->optionsScreen.focus, 2) << "the first repeat";
  headless::pushGamepadAxis(0, pad::LeftY, 0);
    platform::processMessages();
  frame(kFrame);
  padButton(pad::RightShoulder);
  EXPECT_EQ(game->optionsScreen.page, SettingsPage::View);
  const Mat4 before = game->cameraProjection;
  padButton(pad::DpadRight);
  EXPECT_EQ(game->settings.values.fieldOfView, 59.0f);
  EXPECT_NE(game->cameraProjection.m[5], before.m[5]) << "the projection is built again";
  padButton(pad::DpadLeft);
  EXPECT_EQ(game->settings.values.fieldOfView, 58.0f);
}

// The pads' dead zones as the player set them: a tilt within a wider zone moves nothing.
TEST_F(OptionsPlayTest, ThePadsDeadZonesAreThePlayers) {
  const struct {
    float moveDeadZone;
    bool moves;
  } cases[] = {{stick::kMoveDeadZone, true}, {0.5f, false}};
  for (const auto& c : cases) {
    Settings settings;
    settings.padMoveDeadZone = c.moveDeadZone;
    useSettings(settings);
    headless::pushGamepadAxis(0, pad::LeftY, -0.45f);
    platform::processMessages();
    const Vec3 moved = framesFor(0.5);
    headless::pushGamepadAxis(0, pad::LeftY, 0);
    platform::processMessages();
    frame(kFrame);
    EXPECT_EQ(length(moved) > 0, c.moves) << c.moveDeadZone;
  }
}

// A pizza placed (or taken) by a pad's trigger rumbles the pads once, unless the player turned vibration
// off; a key's pizza rumbles nothing.
TEST_F(OptionsPlayTest, APizzaPlacedByAPadRumblesWhereThePlayerWantsIt) {
  const struct {
    bool haptics;
    bool byPad;
    int rumbles;
  } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
  for (const auto& c : cases) {
    Settings settings;
    settings.haptics = c.haptics;
    useSettings(settings);
    headless::resetRumbles();
    game->horizontalAngle = -3.8955750465393066f, game->verticalAngle = -0.9f;  // the floor ahead
    frame(kFrame);
    const int pizzas = game->scene.pizzaCount;
    if (c.byPad) {
      headless::pushGamepadAxis(0, pad::RightTrigger, 1);
    platform::processMessages();
      headless::pushGamepadAxis(0, pad::RightTrigger, 0);
    platform::processMessages();
      actNow(*game);
    } else {
      mousePress(*game, 0);
    }
    EXPECT_NE(game->scene.pizzaCount, pizzas) << c.haptics << c.byPad << ": a pizza placed or taken";
    EXPECT_EQ(headless::rumbles(), c.rumbles) << c.haptics << c.byPad;
  }
}

// A change is saved where the game keeps the player's settings, and only there: the tests, the
// replays and the benchmarks keep nothing.
TEST_F(OptionsPlayTest, AChangeIsSavedOnlyWhereTheGameKeepsTheSettings) {
  rebind(Action::PauseAnts, 'K');
  EXPECT_FALSE(headless::storedSettings().has_value());
  game->settings.kept = true;
  press(key::Backspace);
  rebind(Action::PauseAnts, 'J');
  ASSERT_TRUE(headless::storedSettings().has_value());
  EXPECT_NE(headless::storedSettings()->find("keys.pause_ants = J\n"), std::string::npos) << *headless::storedSettings();
  keyDown(*game, key::Escape);

  // The help and the page's list name the keys in force.
  const std::string pauseLine = "\n" + std::to_string(bindingRow({InputKind::Key, key::P})) + "\tJ\n";
  EXPECT_NE(headless::controlInputs().find(pauseLine), std::string::npos) << headless::controlInputs();
  game->overlays.help = true;
  DrawCapture capture;
  frame();
  EXPECT_NE(textsDrawnWith(capture, *game->hudFont).find("Jpause the ants"), std::string::npos);
}

// What the platform is told of the open screen (the page keeps it for its tests) is where a point
// picks each row: its label's part, and the halves of its value; closed, nothing.
TEST_F(OptionsPlayTest, TheRowsThePageIsToldAreWhereAPointPicksThem) {
  for (const SettingsPage page : {SettingsPage::Look, SettingsPage::Keys}) {
    openOn(page);
    frame();
    const std::vector<platform::MenuRow>& rows = headless::menuRows();
    OptionsRow options[OptionsScreen::kMaxRows];
    ASSERT_EQ(static_cast<int>(rows.size()), optionsRows(page, options));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      const platform::MenuRow& row = rows[i];
      OptionsLine line;
      optionsLine(game->optionsScreen, game->settings.values, options[i], false, line);
      EXPECT_STREQ(row.label, line.label);
      const float middle = row.y + row.height / 2;
      const auto at = [&](float x) { return optionsSpotAt(*game->smallFont, game->optionsScreen, x, middle); };
      const OptionsSpot label = at((row.x + row.valueLeft) / 2);
      const OptionsSpot less = at(row.valueLeft + 1), more = at(row.valueRight - 1);
      EXPECT_EQ(label.kind, OptionsSpot::Kind::Row) << row.label;
      EXPECT_EQ(label.index, i) << row.label;
      EXPECT_EQ(label.side, 0) << row.label;
      EXPECT_EQ(less.index, i) << row.label;
      EXPECT_EQ(less.side, -1) << row.label;
      EXPECT_EQ(more.side, 1) << row.label;
    }
    press(key::Escape);
    frame();
    EXPECT_TRUE(headless::menuRows().empty());
  }
}

// The free pointer and a finger on the screen as drawn: a click or a tap on a switch's row turns
// it, on the right or left half of a number's value steps it up or down, on a page's tab turns
// to that page; a finger dragged across a number's row steps it once every drag step.
TEST_F(OptionsPlayTest, APointerAndAFingerWorkTheRowsWhereTheyAreDrawn) {
  using Kind = OptionsSpot::Kind;
  // The middle of the first point of a row (or tab) of the screen as it is drawn, and the
  // points of a row's label and of its value's halves.
  const auto find = [&](Kind kind, int index, int side) {
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; x += 4) {
        const OptionsSpot spot = optionsSpotAt(*game->smallFont, game->optionsScreen, x, y);
        if (spot.kind == kind && spot.index == index && spot.side == side) return std::pair(x + 2.0f, y + 6.0f);
      }
    ADD_FAILURE() << "no spot " << static_cast<int>(kind) << " " << index << " " << side;
    return std::pair(0.0f, 0.0f);
  };
  const auto click = [&](std::pair<float, float> at) {
    platform::InputEvent e = platform::pressOf(platform::Source::MouseButton, 0, 0);
    e.x = static_cast<int>(at.first), e.y = static_cast<int>(at.second);
    headless::push(e);
    actNow(*game);
  };
  const auto finger = [&](TouchPhase phase, std::pair<float, float> at, float dx = 0) {
    headless::pushTouch({.phase = phase, .id = 7, .x = at.first + dx, .y = at.second, .pixelsPerUnit = 1});
    actNow(*game);
  };
  const auto tap = [&](std::pair<float, float> at) {
    finger(TouchPhase::Down, at);
    finger(TouchPhase::Up, at);
  };
  const auto drag = [&](std::pair<float, float> at) {
    finger(TouchPhase::Down, at);
    for (int step = 1; step <= 4; ++step) finger(TouchPhase::Move, at, 18.0f * step);
    finger(TouchPhase::Up, at, 72);
  };
  const Settings defaults;
  const struct {
    const char* name;
    std::function<void(std::pair<float, float>)> input;
    Kind kind;
    int index, side;  // on the Look page: row 0 the mouse's sensitivity, row 1 its inversion
    float mouseSensitivity;
    bool invertMouse;
    SettingsPage page;
  } cases[] = {
      {"click on a switch", click, Kind::Row, 1, 0, 1, true, SettingsPage::Look},
      {"tap on a switch's value", tap, Kind::Row, 1, 1, 1, true, SettingsPage::Look},
      {"click on a number's right half", click, Kind::Row, 0, 1, 1.1f, false, SettingsPage::Look},
      {"tap on a number's left half", tap, Kind::Row, 0, -1, 0.9f, false, SettingsPage::Look},
      {"tap on a number's label", tap, Kind::Row, 0, 0, 1, false, SettingsPage::Look},
      {"drag across a number", drag, Kind::Row, 0, -1, 1.3f, false, SettingsPage::Look},
      {"click on a tab", click, Kind::Page, static_cast<int>(SettingsPage::Keys), 0, 1, false, SettingsPage::Keys},
      {"tap on a tab", tap, Kind::Page, static_cast<int>(SettingsPage::Pads), 0, 1, false, SettingsPage::Pads},
  };
  for (const auto& c : cases) {
    useSettings(defaults);
    openOn(SettingsPage::Look);
    c.input(find(c.kind, c.index, c.side));
    EXPECT_NEAR(game->settings.values.mouseSensitivity, c.mouseSensitivity, 1e-5f) << c.name;
    EXPECT_EQ(game->settings.values.invertMouse, c.invertMouse) << c.name;
    EXPECT_EQ(game->optionsScreen.page, c.page) << c.name;
    if (c.kind == Kind::Row) {
      EXPECT_EQ(game->optionsScreen.focus, c.index) << c.name;
    }
    press(key::Escape);
    ASSERT_FALSE(game->optionsScreen.open) << c.name;
  }
}
