// Whether a Linux machine has any sound device or server at all.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/sdl.h"

namespace platform::sdl {

// No sound card and no sound server: every real driver would only probe and fail, slowly and
// noisily (ALSA walks 32 card slots), so the dummy driver is taken at once.
bool noSoundAnywhere() {
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return false;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    const std::string socket = std::string(runtime) + "/pulse/native";
    if (access(socket.c_str(), F_OK) == 0) return false;
  }
  std::FILE* cards = std::fopen("/proc/asound/cards", "r");
  if (!cards) return true;
  char line[128] = {};
  const bool none = !std::fgets(line, sizeof line, cards) || std::strstr(line, "no soundcards");
  std::fclose(cards);
  return none;
}

}  // namespace platform::sdl
