// The audio output: 16-bit stereo at 44100 Hz, always silent. A machine without a sound device
// gets SDL's dummy driver, and the game goes on either way.
#include <cstring>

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

}  // namespace

void audioInit() {
  if (sdl::noSoundAnywhere()) {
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
