// The browser's keys, buttons and wheel give the game what the desktop gives for the same
// physical key or turn: both back-ends' mappings side by side (US layout on the desktop).
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/bindings.h"
#include "platform/keys.h"
#include "platform/sdl/sdl.h"
#include "platform/web/input_mapping.h"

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
                          key::Left, key::Up, key::Right, key::Down, key::Control, key::F1, key::F2, key::F3, key::F12};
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

}  // namespace
