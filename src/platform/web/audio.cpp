// The audio output is silent and browsers open one only after a user action: the dummy output
// plays its silence nowhere.
#include "platform/audio.h"

namespace platform {

void audioInit() {}
void audioStart() {}
void audioUpdate() {}

}  // namespace platform
