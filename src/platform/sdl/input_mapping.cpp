// SDL's keys, buttons and wheel in the framework's numbering.
#include "platform/keys.h"
#include "platform/sdl/sdl.h"

namespace platform::sdl {
namespace {
using key::kOtherKeyBase;  // keys without a character of their own
}  // namespace

int keyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::Control;
    default: break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) return key::F1 + (key - SDLK_F1);
  if (key >= SDLK_a && key <= SDLK_z) return key - SDLK_a + 'A';
  if (key >= 32 && key < 127) return key;  // the character itself: space, digits, punctuation
  return kOtherKeyBase + SDL_GetScancodeFromKey(key);
}

// SDL counts left 1, middle 2, right 3, then the extra buttons.
int buttonIndex(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return sdlButton - 1;
  }
}

// One wheel step is a delta of 120; a turn away from the user is a negative notch.
int wheelNotches(const SDL_MouseWheelEvent& wheel) {
  float steps = wheel.preciseY;
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
  const int delta = static_cast<int>(steps * 120.0f);
  return -(delta / 120);
}

}  // namespace platform::sdl
