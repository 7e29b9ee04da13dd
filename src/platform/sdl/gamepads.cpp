// SDL's game controllers as the game's pads: plugged in and out while the game runs, each given
// a small number while it is connected, its buttons and axes in the layout of platform/gamepad.h.
#include "platform/gamepad.h"
#include "platform/sdl/sdl.h"
#include "platform/window.h"

namespace platform::sdl {
namespace {

// SDL's buttons in SDL's order; the extra buttons of some pads (share, paddles, touchpad) are
// none of the game's.
constexpr int kButtons[SDL_CONTROLLER_BUTTON_MAX] = {
    gamepad::A,            // SDL_CONTROLLER_BUTTON_A
    gamepad::B,            // SDL_CONTROLLER_BUTTON_B
    gamepad::X,            // SDL_CONTROLLER_BUTTON_X
    gamepad::Y,            // SDL_CONTROLLER_BUTTON_Y
    gamepad::Back,         // SDL_CONTROLLER_BUTTON_BACK
    gamepad::Guide,        // SDL_CONTROLLER_BUTTON_GUIDE
    gamepad::Start,        // SDL_CONTROLLER_BUTTON_START
    gamepad::LeftStick,    // SDL_CONTROLLER_BUTTON_LEFTSTICK
    gamepad::RightStick,   // SDL_CONTROLLER_BUTTON_RIGHTSTICK
    gamepad::LeftShoulder,   // SDL_CONTROLLER_BUTTON_LEFTSHOULDER
    gamepad::RightShoulder,  // SDL_CONTROLLER_BUTTON_RIGHTSHOULDER
    gamepad::DpadUp,       // SDL_CONTROLLER_BUTTON_DPAD_UP
    gamepad::DpadDown,     // SDL_CONTROLLER_BUTTON_DPAD_DOWN
    gamepad::DpadLeft,     // SDL_CONTROLLER_BUTTON_DPAD_LEFT
    gamepad::DpadRight,    // SDL_CONTROLLER_BUTTON_DPAD_RIGHT
    -1, -1, -1, -1, -1, -1,  // misc, four paddles, touchpad
};

constexpr int kAxes[SDL_CONTROLLER_AXIS_MAX] = {
    gamepad::LeftX,       gamepad::LeftY,        // SDL_CONTROLLER_AXIS_LEFTX, LEFTY
    gamepad::RightX,      gamepad::RightY,       // SDL_CONTROLLER_AXIS_RIGHTX, RIGHTY
    gamepad::LeftTrigger, gamepad::RightTrigger,  // SDL_CONTROLLER_AXIS_TRIGGERLEFT, TRIGGERRIGHT
};

// An open pad by its number; an empty slot has no controller.
struct Pad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID instance = -1;
};
Pad gPads[gamepad::kMaxPads];

int padOf(SDL_JoystickID instance) {
  for (int pad = 0; pad < gamepad::kMaxPads; ++pad)
    if (gPads[pad].controller && gPads[pad].instance == instance) return pad;
  return -1;
}

int freePad() {
  for (int pad = 0; pad < gamepad::kMaxPads; ++pad)
    if (!gPads[pad].controller) return pad;
  return -1;
}

void reportAxis(const InputCallbacks& callbacks, int pad, int sdlAxis, Sint16 value, double time) {
  const int axis = gamepadAxis(sdlAxis);
  if (axis >= 0) report(callbacks, padAxisOf(pad, axis, gamepadAxisValue(axis, value), time));
}

void reportButton(const InputCallbacks& callbacks, int pad, int sdlButton, bool down, double time) {
  const int button = gamepadButton(sdlButton);
  if (button >= 0) report(callbacks, buttonOf(down, Source::PadButton, button, time, pad));
}

// The game takes a new pad as at rest: what is already held when it is plugged in is a change.
void reportHeld(const InputCallbacks& callbacks, int pad, double time) {
  SDL_GameController* controller = gPads[pad].controller;
  for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
    const Sint16 value = SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(axis));
    if (value != 0) reportAxis(callbacks, pad, axis, value, time);
  }
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
    if (SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(button)))
      reportButton(callbacks, pad, button, true, time);
}

// SDL may announce a pad twice (present at start-up, a mapping added later): one number each.
// A pad beyond the last number stays closed until a number is free.
void added(int deviceIndex, const InputCallbacks& callbacks, double time) {
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  const int pad = freePad();
  if (instance < 0 || padOf(instance) >= 0 || pad < 0) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  gPads[pad] = {controller, instance};
  reportHeld(callbacks, pad, time);
}

void removed(SDL_JoystickID instance, const InputCallbacks& callbacks, double time) {
  const int pad = padOf(instance);
  if (pad < 0) return;
  SDL_GameControllerClose(gPads[pad].controller);
  gPads[pad] = {};
  report(callbacks, padRemovedOf(pad, time));
  for (int device = 0; device < SDL_NumJoysticks(); ++device)
    if (SDL_JoystickGetDeviceInstanceID(device) != instance && SDL_IsGameController(device))
      added(device, callbacks, time);
}

}  // namespace

int gamepadButton(int sdlButton) {
  return sdlButton >= 0 && sdlButton < SDL_CONTROLLER_BUTTON_MAX ? kButtons[sdlButton] : -1;
}

int gamepadAxis(int sdlAxis) { return sdlAxis >= 0 && sdlAxis < SDL_CONTROLLER_AXIS_MAX ? kAxes[sdlAxis] : -1; }

// Sticks run from -32768 to 32767: both ends are full tilt. Triggers run from 0.
float gamepadAxisValue(int axis, Sint16 value) {
  return gamepad::axisValue(axis, static_cast<float>(value) / static_cast<float>(SDL_JOYSTICK_AXIS_MAX));
}

// A machine without pads, or where SDL cannot look for them, plays on without: pads are extra.
void initGamepads() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

void gamepadEvent(const SDL_Event& event, double time, const InputCallbacks& callbacks) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: added(event.cdevice.which, callbacks, time); break;
    case SDL_CONTROLLERDEVICEREMOVED: removed(event.cdevice.which, callbacks, time); break;
    case SDL_CONTROLLERAXISMOTION:
      if (const int pad = padOf(event.caxis.which); pad >= 0)
        reportAxis(callbacks, pad, event.caxis.axis, event.caxis.value, time);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const int pad = padOf(event.cbutton.which); pad >= 0)
        reportButton(callbacks, pad, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, time);
      break;
    default: break;
  }
}

}  // namespace platform::sdl

namespace platform::gamepad {

ConnectedPads connectedPads() {
  ConnectedPads pads;
  for (const sdl::Pad& pad : sdl::gPads) {
    if (!pad.controller) continue;
    if (pads.count++ > 0) continue;
    switch (SDL_GameControllerGetType(pad.controller)) {
      case SDL_CONTROLLER_TYPE_XBOX360:
      case SDL_CONTROLLER_TYPE_XBOXONE: pads.family = PadFamily::Xbox; break;
      case SDL_CONTROLLER_TYPE_PS3:
      case SDL_CONTROLLER_TYPE_PS4:
      case SDL_CONTROLLER_TYPE_PS5: pads.family = PadFamily::PlayStation; break;
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: pads.family = PadFamily::Nintendo; break;
      default: break;
    }
  }
  return pads;
}

// A pad without motors refuses, and that is all.
void rumble(float strength, int milliseconds) {
  const auto level = static_cast<Uint16>(strength * 0xFFFF);
  for (const sdl::Pad& pad : sdl::gPads)
    if (pad.controller) SDL_GameControllerRumble(pad.controller, level, level, static_cast<Uint32>(milliseconds));
}

}  // namespace platform::gamepad
