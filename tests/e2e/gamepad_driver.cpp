// Test helper: the real game on the SDL back-end (the player's settings read and saved as the
// game's own are), with a game controller of SDL's virtual making
// that a case plays through commands it appends to a file (the one argument), one a line:
//   attach               plugs the pad in
//   axis NAME VALUE      one of SDL's axis names (leftx lefty rightx righty lefttrigger
//                        righttrigger) to a raw value; a trigger rests at -32768
//   button NAME 0|1      one of SDL's button names (a b x y back start leftshoulder dpup ...)
//   detach               pulls the pad out
//   frames N             N more frames presented
// A command is carried out after a frame and answered "pad: COMMAND" on standard output once
// the game has handled what it made (the message step after it; for attach and detach, the
// game's opening or letting go of the pad), or "pad: failed COMMAND: why".
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/frame.h"
#include "app/game.h"
#include "app/measuring_switches.h"
#include "app/start/start_game.h"
#include "platform/log.h"
#include "platform/window.h"
#include "sdl/virtual_pad.h"

namespace {

struct Driver {
  Game* game = nullptr;
  int commands = -1;    // the file the case appends to
  std::string unread;   // its bytes not yet taken as a line
  std::string current;  // the command being carried out; empty when none
  int framesLeft = 0;   // frames before `current` is answered
  enum class Until { Frames, Opened, LetGo } until = Until::Frames;
  virtual_pad::Pad pad;
  SDL_JoystickID lastInstance = -1;  // the pad's, kept past its detach
};

bool nextLine(Driver& driver, std::string& line) {
  char buffer[256];
  for (ssize_t n; (n = read(driver.commands, buffer, sizeof buffer)) > 0;) driver.unread.append(buffer, n);
  const size_t end = driver.unread.find('\n');
  if (end == std::string::npos) return false;
  line = driver.unread.substr(0, end);
  driver.unread.erase(0, end + 1);
  return true;
}

// Starts a command; an empty answer means it goes on until its condition holds.
std::string start(Driver& driver, const std::string& line) {
  char verb[16] = "", name[32] = "";
  int value = 0;
  const int fields = std::sscanf(line.c_str(), "%15s %31s %d", verb, name, &value);
  driver.until = Driver::Until::Frames;
  driver.framesLeft = 1;
  if (!std::strcmp(verb, "attach")) {
    if (driver.pad.joystick) return "a pad is plugged in already";
    driver.pad = virtual_pad::attach();
    if (!driver.pad.joystick) return SDL_GetError();
    driver.lastInstance = driver.pad.instance;
    driver.until = Driver::Until::Opened;
  } else if (!std::strcmp(verb, "detach")) {
    if (!virtual_pad::detach(driver.pad)) return "no pad is plugged in";
    driver.until = Driver::Until::LetGo;
  } else if (!std::strcmp(verb, "axis") && fields == 3) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name);
    if (axis == SDL_CONTROLLER_AXIS_INVALID || value < -32768 || value > 32767) return "no such axis or value";
    if (!virtual_pad::setAxis(driver.pad, axis, static_cast<Sint16>(value))) return SDL_GetError();
  } else if (!std::strcmp(verb, "button") && fields == 3) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name);
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return "no such button";
    if (!virtual_pad::setButton(driver.pad, button, value != 0)) return SDL_GetError();
  } else if (!std::strcmp(verb, "frames") && fields >= 2) {
    driver.framesLeft = std::atoi(name);
  } else {
    return "not a command";
  }
  return "";
}

bool done(Driver& driver) {
  if (driver.framesLeft > 0) --driver.framesLeft;
  if (driver.framesLeft > 0) return false;
  switch (driver.until) {
    case Driver::Until::Opened: return SDL_GameControllerFromInstanceID(driver.lastInstance) != nullptr;
    case Driver::Until::LetGo: return SDL_GameControllerFromInstanceID(driver.lastInstance) == nullptr;
    default: return true;
  }
}

// After each frame: answer the command under way once it is done, then start the next.
void step(Driver& driver) {
  if (!driver.current.empty()) {
    if (!done(driver)) return;
    platform::log("pad: %s", driver.current.c_str());
    driver.current.clear();
  }
  std::string line;
  if (!nextLine(driver, line)) return;
  const std::string failure = start(driver, line);
  if (failure.empty()) driver.current = line;
  else platform::log("pad: failed %s: %s", line.c_str(), failure.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s COMMAND-FILE\n", argv[0]);
    return 2;
  }
  static Driver driver;
  driver.commands = open(argv[1], O_RDONLY | O_CLOEXEC);
  if (driver.commands < 0) {
    std::perror(argv[1]);
    return 2;
  }
  StartRequest options;
  options.measuring = frameMeasuringFromEnvironment();
  options.playerSettings = true;  // as the game's own: the case's settings folder is its own
  driver.game = startGame(options).release();  // lives until the process ends, as the game's own
  platform::setFrameCallback(&driver, [](void* d) {
    Driver& self = *static_cast<Driver*>(d);
    updateAndDrawFrame(*self.game);
    step(self);
  });
  platform::runLoop(driver.game->running);
  return 0;
}
