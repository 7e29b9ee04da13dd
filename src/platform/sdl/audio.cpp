// The audio output: 16-bit stereo at 44100 Hz, always silent. A machine without a sound device
// gets SDL's dummy driver, and the game goes on either way.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/audio.h"
#include "platform/sdl/sdl.h"

namespace platform {
namespace {

SDL_AudioDeviceID gDevice = 0;

void silence(void*, Uint8* stream, int length) { std::memset(stream, 0, static_cast<size_t>(length)); }

SDL_AudioDeviceID openOutput() {
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = silence;
  SDL_AudioSpec obtained;
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
}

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

}  // namespace

void audioInit() {
  if (noSoundAnywhere()) {
    SDL_AudioInit("dummy");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SDL_AudioQuit();
    SDL_AudioInit("dummy");
  }
}

void audioStart() {
  gDevice = openOutput();
  if (!gDevice) {
    SDL_AudioQuit();
    if (SDL_AudioInit("dummy") == 0) gDevice = openOutput();
  }
  if (gDevice) SDL_PauseAudioDevice(gDevice, 0);
}

// The output pulls its silence on SDL's audio thread: nothing to top up here.
void audioUpdate() {}

}  // namespace platform
