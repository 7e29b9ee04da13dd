#pragma once
// What the files of the SDL back-end share.
#include <SDL.h>

namespace platform::sdl {

// Ends the program with "Error: %s" and SDL's text, or "Unknown error" when SDL has none.
[[noreturn]] void fatalSdlError();

SDL_Window* window();
// Sets the swap interval and, where the driver does not wait for the refresh, our own pacing;
// unpaced, neither waits.
void startPresentPacing(int refreshRate, bool unpaced);
// F12 saves the presented frame from now on (the device must exist).
void installScreenshots();

// The framework's key code of an SDL key; mouse buttons and wheel turns likewise.
int keyCode(SDL_Keycode key);
int buttonIndex(uint8_t sdlButton);
int wheelNotches(const SDL_MouseWheelEvent& wheel);

}  // namespace platform::sdl
