#pragma once
// What the files of the SDL back-end share.
#include <SDL.h>

namespace platform {
struct InputCallbacks;
}

namespace platform::sdl {

// Ends the program with "Error: %s" and SDL's text, or "Unknown error" when SDL has none.
[[noreturn]] void fatalSdlError();

SDL_Window* window();
// What the process sets up before the video system starts (process.cpp: the heap, and the
// offscreen driver where Linux has no window system; Windows: its own, which always has one).
void prepareProcess();
// The OpenGL context asked of SDL before the window is made, and what follows once it is
// current (gl_context.cpp: OpenGL ES 3.0; Windows: a core 3.3 context, windows/gl_context.cpp).
void setContextAttributes(const int (*attributes)[2], int count);  // fatal when one is refused
void requestContext();
void contextMade();
// No sound device anywhere: the audio goes straight to SDL's dummy driver (sound_check.cpp).
bool noSoundAnywhere();
// Sets the swap interval and, where the driver does not wait for the refresh or `selfPaced` asks
// for it, our own pacing at `refreshRate`; unpaced, neither waits.
void startPresentPacing(int refreshRate, bool unpaced, bool selfPaced);
// F12 saves the presented frame from now on (the device must exist).
void installScreenshots();

// An SDL event's timestamp (milliseconds on SDL_GetTicks()'s line) on the counter's line, in
// seconds (platform/input_event.h).
double eventTime(double ticks);
// When a mouse movement was made, in SDL's ticks (mouse_times.cpp), from the window system's own
// times once startMouseTimes ran after the window was made; else SDL's stamp.
void startMouseTimes();
double motionTicks(const SDL_MouseMotionEvent& motion);

// The framework's key code of an SDL key; mouse buttons and wheel turns likewise.
int keyCode(SDL_Keycode key);
int buttonIndex(uint8_t sdlButton);
int wheelNotches(const SDL_MouseWheelEvent& wheel);

// Game controllers (gamepads.cpp): SDL's buttons and axes in platform/gamepad.h's numbering, -1
// for those the game has none of; an axis's value on the game's scale (-1..1, triggers 0..1).
int gamepadButton(int sdlButton);
int gamepadAxis(int sdlAxis);
float gamepadAxisValue(int axis, Sint16 value);
void initGamepads();  // never fails: without the subsystem there are no pads
// Opens and closes pads as they come and go and passes on what they do, at `time` (the event's,
// on the counter's line); other events pass by.
void gamepadEvent(const SDL_Event& event, double time, const InputCallbacks& callbacks);

}  // namespace platform::sdl
