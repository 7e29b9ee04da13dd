#pragma once
// A game controller made in software through SDL's virtual joysticks, for the tests: all of SDL's
// game controller buttons and axes, numbered as SDL numbers them, plugged in and out at will.
// The joystick subsystem must be running.
#include <SDL.h>

namespace virtual_pad {

struct Pad {
  SDL_Joystick* joystick = nullptr;  // our own hold on it, to set its state
  SDL_JoystickID instance = -1;
};

// A virtual trigger rests at the axis's minimum (SDL maps the whole range onto 0..1).
constexpr Sint16 kTriggerReleased = SDL_JOYSTICK_AXIS_MIN;
constexpr Sint16 kTriggerPressed = SDL_JOYSTICK_AXIS_MAX;

// Plugs a pad in, triggers let go; an empty pad when SDL refuses.
inline Pad attach() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.name = "Tavrelle test pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  if (device < 0) return {};
  Pad pad{SDL_JoystickOpen(device), SDL_JoystickGetDeviceInstanceID(device)};
  if (!pad.joystick) return {};
  SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kTriggerReleased);
  SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerReleased);
  return pad;
}

// Pulls the pad out (SDL numbers devices by their place in its list, which changes as they come
// and go); false when it was not plugged in.
inline bool detach(Pad& pad) {
  bool found = false;
  for (int device = 0; device < SDL_NumJoysticks() && !found; ++device)
    if (SDL_JoystickGetDeviceInstanceID(device) == pad.instance) found = SDL_JoystickDetachVirtual(device) == 0;
  if (pad.joystick) SDL_JoystickClose(pad.joystick);
  pad = {};
  return found;
}

// The state a pad reports from the next event pump on.
inline bool setAxis(const Pad& pad, SDL_GameControllerAxis axis, Sint16 value) {
  return SDL_JoystickSetVirtualAxis(pad.joystick, axis, value) == 0;
}
inline bool setButton(const Pad& pad, SDL_GameControllerButton button, bool down) {
  return SDL_JoystickSetVirtualButton(pad.joystick, button, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

}  // namespace virtual_pad
