// The browser's keys, buttons and wheel give the game what the desktop gives for the same
// physical key or turn: both back-ends' mappings side by side (US layout on the desktop). The
// browser's gamepads and touches reach the game in its own layout and units.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/controls/bindings.h"
#include "platform/keys.h"
#include "platform/logical_frame.h"
#include "platform/sdl/sdl.h"
#include "platform/web/input_mapping.h"
#include "platform/window.h"

namespace {

class WebInputMapping : public ::testing::Test {
 protected:
  // SDL's key table is filled by its video subsystem; the offscreen driver needs no display.
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

struct KeyPair {
  const char* code;
  SDL_Keycode sdl;
};

constexpr KeyPair kKeys[] = {
    {"KeyA", SDLK_a}, {"KeyD", SDLK_d}, {"KeyL", SDLK_l}, {"KeyP", SDLK_p}, {"KeyR", SDLK_r},
    {"KeyS", SDLK_s}, {"KeyT", SDLK_t}, {"KeyW", SDLK_w}, {"KeyQ", SDLK_q}, {"KeyZ", SDLK_z},
    {"Digit0", SDLK_0}, {"Digit5", SDLK_5}, {"Digit9", SDLK_9},
    {"Space", SDLK_SPACE}, {"Escape", SDLK_ESCAPE},
    {"ArrowLeft", SDLK_LEFT}, {"ArrowUp", SDLK_UP}, {"ArrowRight", SDLK_RIGHT}, {"ArrowDown", SDLK_DOWN},
    {"ControlLeft", SDLK_LCTRL}, {"ControlRight", SDLK_RCTRL},
    {"F1", SDLK_F1}, {"F2", SDLK_F2}, {"F3", SDLK_F3}, {"F5", SDLK_F5}, {"F10", SDLK_F10}, {"F12", SDLK_F12},
    {"Minus", SDLK_MINUS}, {"Equal", SDLK_EQUALS}, {"BracketLeft", SDLK_LEFTBRACKET},
    {"BracketRight", SDLK_RIGHTBRACKET}, {"Backslash", SDLK_BACKSLASH}, {"Semicolon", SDLK_SEMICOLON},
    {"Quote", SDLK_QUOTE}, {"Backquote", SDLK_BACKQUOTE}, {"Comma", SDLK_COMMA}, {"Period", SDLK_PERIOD},
    {"Slash", SDLK_SLASH},
    {"Enter", SDLK_RETURN}, {"Backspace", SDLK_BACKSPACE}, {"Tab", SDLK_TAB}, {"CapsLock", SDLK_CAPSLOCK},
    {"Insert", SDLK_INSERT}, {"Home", SDLK_HOME}, {"PageUp", SDLK_PAGEUP}, {"Delete", SDLK_DELETE},
    {"End", SDLK_END}, {"PageDown", SDLK_PAGEDOWN},
    {"ShiftLeft", SDLK_LSHIFT}, {"AltLeft", SDLK_LALT}, {"MetaLeft", SDLK_LGUI},
    {"ShiftRight", SDLK_RSHIFT}, {"AltRight", SDLK_RALT}, {"MetaRight", SDLK_RGUI},
};

TEST_F(WebInputMapping, KeysGiveTheDesktopCodes) {
  for (const KeyPair& pair : kKeys)
    EXPECT_EQ(platform::web::keyCode(pair.code), platform::sdl::keyCode(pair.sdl)) << pair.code;
}

// The page keeps its own use of every key the game does not act on (F5 reloads, Tab moves on),
// and of F12 where screenshots are not saved (the browser's developer tools).
TEST_F(WebInputMapping, OnlyTheGamesKeysLoseTheirPageDefault) {
  using namespace platform;
  const int gameKeys[] = {key::W, key::A, key::S, key::D, key::L, key::P, key::R, key::T, key::Space, key::Escape,
                          key::Left, key::Up, key::Right, key::Down, key::Control, key::F1, key::F2, key::F3, key::F12,
                          key::Home};
  for (const bool screenshots : {true, false}) {
    for (const KeyPair& pair : kKeys) {
      const int code = web::keyCode(pair.code);
      bool game = false;
      for (int key : gameKeys) game = game || key == code;
      if (code == key::F12) game = game && screenshots;
      EXPECT_EQ(handlesKey(code, {.screenshots = screenshots}), game) << pair.code << " screenshots " << screenshots;
    }
  }
}

TEST_F(WebInputMapping, UnknownCodesAreOneOtherKey) {
  EXPECT_EQ(platform::web::keyCode(""), platform::web::keyCode("Lang1"));
  EXPECT_FALSE(handlesKey(platform::web::keyCode("Lang1"), {.screenshots = true}));
  EXPECT_EQ(platform::web::keyCode("F13"), platform::web::keyCode("Fn"));
  EXPECT_EQ(platform::web::keyCode("KeyAB"), platform::web::keyCode("Unidentified"));
}

TEST_F(WebInputMapping, ButtonsGiveTheDesktopIndices) {
  const std::pair<unsigned short, uint8_t> buttons[] = {
      {0, SDL_BUTTON_LEFT}, {1, SDL_BUTTON_MIDDLE}, {2, SDL_BUTTON_RIGHT}, {3, SDL_BUTTON_X1}, {4, SDL_BUTTON_X2}};
  for (const auto& [dom, sdl] : buttons)
    EXPECT_EQ(platform::web::buttonIndex(dom), platform::sdl::buttonIndex(sdl)) << dom;
}

// One notch of an ordinary wheel in each unit a browser reports, and the finer steps of a
// touchpad, against SDL's wheel with the same turn (positive y: away from the user).
TEST_F(WebInputMapping, WheelTurnsGiveTheDesktopNotches) {
  struct Turn {
    double deltaY;
    unsigned long mode;
    float sdlY;
  };
  using platform::web::kDeltaLine, platform::web::kDeltaPage, platform::web::kDeltaPixel;
  const Turn turns[] = {
      {-100, kDeltaPixel, 1.0f}, {100, kDeltaPixel, -1.0f}, {-200, kDeltaPixel, 2.0f}, {300, kDeltaPixel, -3.0f},
      {-50, kDeltaPixel, 0.5f},  {-150, kDeltaPixel, 1.5f}, {4, kDeltaPixel, -0.04f},
      {-3, kDeltaLine, 1.0f},    {6, kDeltaLine, -2.0f},    {-1, kDeltaLine, 0.33f},
      {-1, kDeltaPage, 1.0f},    {2, kDeltaPage, -2.0f},
  };
  for (const Turn& turn : turns) {
    SDL_MouseWheelEvent wheel{};
    wheel.preciseY = turn.sdlY;
    wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    EXPECT_EQ(platform::web::wheelNotches(turn.deltaY, turn.mode), platform::sdl::wheelNotches(wheel))
        << turn.deltaY << " in mode " << turn.mode;
  }
}

// ---- gamepads ----

namespace pad = platform::gamepad;

// The standard layout's buttons by their place on the pad: every button of the game is reached
// once, the triggers only as axes.
TEST(WebGamepadMapping, StandardButtonsGiveTheGamesLayout) {
  struct Row {
    int standard;
    int button;   // the game's, or -1
    int trigger;  // the game's trigger axis, or -1
  };
  const Row rows[] = {
      {0, pad::A, -1},           {1, pad::B, -1},           {2, pad::X, -1},
      {3, pad::Y, -1},           {4, pad::LeftShoulder, -1}, {5, pad::RightShoulder, -1},
      {6, -1, pad::LeftTrigger}, {7, -1, pad::RightTrigger}, {8, pad::Back, -1},
      {9, pad::Start, -1},       {10, pad::LeftStick, -1},  {11, pad::RightStick, -1},
      {12, pad::DpadUp, -1},     {13, pad::DpadDown, -1},   {14, pad::DpadLeft, -1},
      {15, pad::DpadRight, -1},  {16, pad::Guide, -1},      {17, -1, -1},
      {-1, -1, -1},              {64, -1, -1},
  };
  int reached[pad::kButtonCount] = {};
  for (const Row& row : rows) {
    EXPECT_EQ(platform::web::padButton(row.standard), row.button) << "standard button " << row.standard;
    EXPECT_EQ(platform::web::padTriggerAxis(row.standard), row.trigger) << "standard button " << row.standard;
    if (row.button >= 0) ++reached[row.button];
  }
  for (int button = 0; button < pad::kButtonCount; ++button) EXPECT_EQ(reached[button], 1) << "game button " << button;
}

// A sample as the Gamepad API gives it: sticks as they are but held to -1..1, the triggers from
// their buttons' values, every other button from its pressed flag (not its value), nothing
// read beyond the arrays or the standard's counts, and what is not a number as 0.
TEST(WebGamepadMapping, StandardSampleReadsInTheGamesLayout) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::vector<double> axes;
    std::vector<double> values;
    std::vector<int> pressed;
    float want[pad::kAxisCount];
    std::vector<int> down;  // the game's buttons held
  };
  const Case cases[] = {
      {"at rest", {0, 0, 0, 0}, std::vector<double>(17, 0), std::vector<int>(17, 0), {0, 0, 0, 0, 0, 0}, {}},
      {"sticks and triggers",
       {0.5, -0.25, 1, -1},
       {0, 0, 0, 0, 0, 0, 0.3, 0.9, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0.5f, -0.25f, 1, -1, 0.3f, 0.9f},
       {}},
      {"beyond the range and not numbers",
       {1.5, -3, nan, inf},
       {0, 0, 0, 0, 0, 0, -0.2, 1.2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       std::vector<int>(17, 0),
       {1, -1, 0, 0, 0, 1},
       {}},
      {"pressed flags, not values",
       {0, 0, 0, 0},
       {0.4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 1},
       {0, 0, 0, 0, 0, 0},
       {pad::B, pad::Y, pad::LeftShoulder, pad::Back, pad::Start, pad::RightStick, pad::DpadUp, pad::DpadRight,
        pad::Guide}},
      {"a short pad", {0.75, 0.5}, {0, 0, 0, 0}, {1, 0, 0, 1}, {0.75f, 0.5f, 0, 0, 0, 0}, {pad::A, pad::Y}},
      {"extra axes and buttons",
       {0, 0, 0, 0, 0.9, 0.9},
       std::vector<double>(20, 1),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
       {0, 0, 0, 0, 1, 1},
       {}},
  };
  for (const Case& c : cases) {
    const platform::web::PadSample state =
        platform::web::standardPad(c.axes.data(), static_cast<int>(c.axes.size()), c.values.data(), c.pressed.data(),
                                   static_cast<int>(c.values.size()));
    EXPECT_TRUE(state.present) << c.what;
    for (int axis = 0; axis < pad::kAxisCount; ++axis)
      EXPECT_EQ(state.axes[axis], c.want[axis]) << c.what << ", axis " << axis;
    for (int button = 0; button < pad::kButtonCount; ++button) {
      bool want = false;
      for (int down : c.down) want = want || down == button;
      EXPECT_EQ(state.buttons[button], want) << c.what << ", button " << button;
    }
  }
}

// What the game hears of a pad: each change once, and of a pad gone only that it is gone.
TEST(WebGamepadMapping, OnlyChangesReachTheGame) {
  std::vector<std::string> heard;
  platform::InputCallbacks callbacks;
  callbacks.user = &heard;
  callbacks.event = [](void* user, const platform::InputEvent& e) {
    std::string line;
    const std::string pad = std::to_string(e.pad);
    if (e.kind == platform::EventKind::PadAxis) line = "axis " + pad + " " + std::to_string(e.code) + " " + std::to_string(e.value);
    else if (e.kind == platform::EventKind::PadRemoved) line = "removed " + pad;
    else line = "button " + pad + " " + std::to_string(e.code) + (e.kind == platform::EventKind::Press ? " down" : " up");
    if (e.time != 2.5) line += " at the wrong time";
    static_cast<std::vector<std::string>*>(user)->push_back(line);
  };
  using platform::web::PadSample;
  PadSample absent, rest;
  rest.present = true;
  PadSample tilted = rest;
  tilted.axes[pad::LeftY] = -0.5f;
  tilted.axes[pad::RightTrigger] = 0.75f;
  PadSample pressed = tilted;
  pressed.buttons[pad::Start] = true;
  struct Case {
    const char* what;
    PadSample before, now;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"no pad", absent, absent, {}},
      {"a pad at rest arrives", absent, rest, {}},
      {"a pad arrives held", absent, pressed,
       {"axis 2 1 -0.500000", "axis 2 5 0.750000", "button 2 7 down"}},
      {"nothing moved", pressed, pressed, {}},
      {"a stick and a trigger", rest, tilted, {"axis 2 1 -0.500000", "axis 2 5 0.750000"}},
      {"a press", tilted, pressed, {"button 2 7 down"}},
      {"a release and a stick back", pressed, rest, {"axis 2 1 0.000000", "axis 2 5 0.000000", "button 2 7 up"}},
      {"gone while held", pressed, absent, {"removed 2"}},
  };
  for (const Case& c : cases) {
    heard.clear();
    platform::web::reportPadChanges(2, c.before, c.now, 2.5, callbacks);
    EXPECT_EQ(heard, c.want) << c.what;
  }
  heard.clear();
  platform::web::reportPadChanges(1, pressed, rest, 2.5, {});  // a game that does not listen
  EXPECT_TRUE(heard.empty());
}

// ---- touches ----

// A finger on the stage in the logical frame's units, the canvas wherever the page laid it out,
// and the stick the game draws there back on the stage at the same place.
TEST(WebTouchMapping, StagePointsInFrameUnits) {
  const float kFrameWidth = static_cast<float>(platform::kLogicalFrame.width);
  struct Case {
    const char* what;
    platform::web::CanvasBox canvas;
    float x, y;            // CSS pixels on the stage
    float frameX, frameY;  // the frame's units
  };
  const Case cases[] = {
      {"window, centre", {0, 0, 1024, 768}, 512, 384, 512, 384},
      {"window, corner", {0, 0, 1024, 768}, 1023, 767, 1023, 767},
      {"wide window, centre", {200, 0, 1200, 900}, 800, 450, 512, 384},
      {"wide window, left bar", {200, 0, 1200, 900}, 50, 450, -128, 384},
      {"phone, picture's corners", {162, 0, 520, 390}, 162, 0, 0, 0},
      {"phone, far corner", {162, 0, 520, 390}, 682, 390, 1024, 768},
      {"phone, left bar", {162, 0, 520, 390}, 81, 195, -159.5077f, 384},
      {"phone, right bar", {162, 0, 520, 390}, 800, 10, 1256.3693f, 19.6923f},
      {"tall window, bar above", {0, 300, 900, 675}, 450, 100, 512, -227.5556f},
  };
  for (const Case& c : cases) {
    platform::Touch touch;
    ASSERT_TRUE(platform::web::touchOnStage(platform::TouchPhase::Move, 7, c.x, c.y, c.canvas, touch)) << c.what;
    EXPECT_EQ(touch.phase, platform::TouchPhase::Move) << c.what;
    EXPECT_EQ(touch.id, 7) << c.what;
    EXPECT_NEAR(touch.x, c.frameX, 1e-3) << c.what;
    EXPECT_NEAR(touch.y, c.frameY, 1e-3) << c.what;
    EXPECT_FLOAT_EQ(touch.pixelsPerUnit, c.canvas.width / kFrameWidth) << c.what;

    // A stick of 60 CSS pixels centred there, its thumb 30 pixels to the right.
    platform::TouchStick stick{.shown = true, .centreX = touch.x, .centreY = touch.y,
                               .thumbX = touch.x + 30 / touch.pixelsPerUnit, .thumbY = touch.y,
                               .radius = 60 / touch.pixelsPerUnit};
    const platform::web::StageStick shown = platform::web::stickOnStage(stick, c.canvas);
    EXPECT_TRUE(shown.shown) << c.what;
    EXPECT_NEAR(shown.centreX, c.x, 1e-3) << c.what;
    EXPECT_NEAR(shown.centreY, c.y, 1e-3) << c.what;
    EXPECT_NEAR(shown.radius, 60, 1e-3) << c.what;
    EXPECT_NEAR(shown.thumbX, c.x + 30, 1e-3) << c.what;
    EXPECT_NEAR(shown.thumbY, c.y, 1e-3) << c.what;
  }
}

// A canvas without a size (hidden) or a position that is not a number gives no touch, and a
// hidden stick stays hidden.
TEST(WebTouchMapping, NothingFromNoCanvasOrNoNumber) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    platform::web::CanvasBox canvas;
    float x, y;
  };
  const Case cases[] = {
      {"no width", {0, 0, 0, 0}, 10, 10},
      {"negative width", {0, 0, -5, 10}, 10, 10},
      {"x not a number", {0, 0, 1024, 768}, nan, 10},
      {"y infinite", {0, 0, 1024, 768}, 10, inf},
      {"canvas nowhere", {nan, 0, 1024, 768}, 10, 10},
      {"canvas infinitely wide", {0, 0, inf, 768}, 10, 10},
  };
  for (const Case& c : cases) {
    platform::Touch touch;
    touch.id = 99;
    EXPECT_FALSE(platform::web::touchOnStage(platform::TouchPhase::Down, 1, c.x, c.y, c.canvas, touch)) << c.what;
    EXPECT_EQ(touch.id, 99) << c.what;
  }
  const platform::TouchStick hidden{.shown = false, .centreX = 5, .centreY = 5, .radius = 60};
  EXPECT_FALSE(platform::web::stickOnStage(hidden, {0, 0, 1024, 768}).shown);
  const platform::TouchStick shown{.shown = true, .centreX = 5, .centreY = 5, .radius = 60};
  EXPECT_FALSE(platform::web::stickOnStage(shown, {0, 0, 0, 0}).shown);
}

}  // namespace
