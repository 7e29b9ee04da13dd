#pragma once
// Window, message loop and input events.
#include "platform/touch.h"

namespace platform {

// Switches of whole-program measuring runs (README, "Measuring"). The desktop back-end paces and
// counts its presents by them; the browser paces its own frames and the headless back-end has
// none, so both leave them be.
struct FrameMeasuring {
  bool unpaced = false;                  // swap interval 0 and no waiting of our own for the refresh
  long frameLimit = 0;                   // > 0: the process ends (exit code 0) once that many are presented
  const char* frameCountFile = nullptr;  // at exit: frames, seconds first to last present, seconds
                                         // from the process's start to the first present
  const char* frameTimesFile = nullptr;  // at exit: milliseconds between successive presents
};

struct WindowSettings {
  const char* title = "";
  int width = 0, height = 0;
  int x = -1, y = -1;         // outer frame position on the target display; negative centres
  int display = -1;           // -1: the primary display
  bool resizable = false;
  bool maximizable = false;
  bool minimizable = true;
  int mode = 0;               // 0 window, 1 borderless, 2 exclusive full screen
  int rendererFields[5] = {};  // read by no back-end here
  FrameMeasuring measuring;
};

void setApplicationName(const char* name);
void enumerateDisplays();
void createWindow(const WindowSettings& settings);  // also creates the graphics device

// Every callback gets the user pointer given with them. Buttons: 0 left, 1 right, 2 middle.
struct InputCallbacks {
  void* user = nullptr;
  void (*keyDown)(void* user, int key) = nullptr;
  void (*keyUp)(void* user, int key) = nullptr;
  void (*mouseMove)(void* user, int window, int x, int y, int dx, int dy) = nullptr;
  void (*mousePress)(void* user, int window, int button, int x, int y) = nullptr;
  void (*mouseWheel)(void* user, int window, int notches) = nullptr;
  void (*focusLost)(void* user) = nullptr;     // the window lost the keyboard focus
  void (*windowClosed)(void* user) = nullptr;  // the window was destroyed: the loop must end
  // Whether the game acts on a key; a back-end leaves the others to their usual use (a page
  // keeps scrolling, reloading and its developer tools on them).
  bool (*handlesKey)(void* user, int key) = nullptr;
  // Gamepads (platform/gamepad.h): an axis's new value, a button's change, a pad gone (what it
  // held is let go). A back-end reports changes only, in the message step or once a frame.
  void (*gamepadAxis)(void* user, int pad, int axis, float value) = nullptr;
  void (*gamepadButton)(void* user, int pad, int button, bool down) = nullptr;
  void (*gamepadRemoved)(void* user, int pad) = nullptr;
  // A finger on the screen (platform/touch.h).
  void (*touch)(void* user, const Touch& touch) = nullptr;
  // An on-screen button of the page, by the number of the game's action the page was built
  // with (app/bindings.h): down and up, as a key.
  void (*controlButton)(void* user, int action, bool down) = nullptr;
};
void setInputCallbacks(const InputCallbacks& callbacks);

// Switches between the window of the settings and full screen on the window's display, at the
// display's own resolution (no mode change); the picture keeps its 4:3 shape between black
// bars. False where the back-end has no full screen of its own (the page has a button for it).
bool toggleFullScreen();
// Whether toggleFullScreen can do anything here.
bool fullScreenAvailable();

// Hides the cursor and reports movement relative to the client-area centre from now on.
void lockMouse();

// One pass over all pending window messages; every input callback runs inside it.
void processMessages();

// The frame callback: called by the loop before each message step.
void setFrameCallback(void* user, void (*frame)(void* user));

// The loop: the frame callback, then one message step, while `running` stays true; the flag is
// tested after the message step, so a quit that arrives there ends the loop without another
// frame. A desktop back-end returns when the loop ends; a back-end driven by the browser's
// animation frames returns at once and keeps calling until `running` is false.
void runLoop(const bool& running);

}  // namespace platform
