#pragma once
// Window, message loop and input events.
#include "platform/input_event.h"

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
  int frameRate = 0;                     // > 0: presents paced at this rate, not the display's
                                         // (a slow machine on purpose)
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
  const char* icon = nullptr;  // PNG of the window's icon (desktop); null: the system's default
  FrameMeasuring measuring;
};

void setApplicationName(const char* name);
void enumerateDisplays();
void createWindow(const WindowSettings& settings);  // also creates the graphics device

// The game's input: every device's events through one callback, in the order they came
// (platform/input_event.h). Nothing else of the game runs in it: the game records them and acts
// in its frame.
struct InputCallbacks {
  void* user = nullptr;
  void (*event)(void* user, const InputEvent& event) = nullptr;
};
// Sends an event to the game, if it listens.
inline void report(const InputCallbacks& callbacks, const InputEvent& event) {
  if (callbacks.event) callbacks.event(callbacks.user, event);
}
void setInputCallbacks(const InputCallbacks& callbacks);

// The keys the game acts on as it stands, which it publishes after a frame that changed them; a
// back-end reads them when a key comes and leaves the others to their usual use (a page keeps
// scrolling, reloading and its developer tools on them). Until the first, none.
struct ClaimedKeys {
  static constexpr int kMax = 96;
  bool every = false;  // any key at all (the options await a new input)
  int count = 0;
  int keys[kMax] = {};
  void add(int key) {
    if (count < kMax && !claims(key)) keys[count++] = key;
  }
  bool claims(int key) const {
    if (every) return true;
    for (int i = 0; i < count; ++i)
      if (keys[i] == key) return true;
    return false;
  }
  bool operator==(const ClaimedKeys&) const = default;
};
void claimKeys(const ClaimedKeys& keys);

// Switches between the window of the settings and full screen on the window's display, at the
// display's own resolution (no mode change); the picture keeps its 4:3 shape between black
// bars. False where the back-end has no full screen of its own (the page has a button for it).
bool toggleFullScreen();
// Whether toggleFullScreen can do anything here.
bool fullScreenAvailable();

// Hides the cursor and reports movement relative to the client-area centre from now on.
void lockMouse();
// Shows the cursor and lets it go (a screen the player points at), until lockMouse again.
void unlockMouse();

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
