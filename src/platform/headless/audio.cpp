#include "platform/audio.h"

namespace platform {
// No output device: the audio output is silent by nature here.
void audioInit() {}
void audioStart() {}
void audioUpdate() {}
}  // namespace platform
