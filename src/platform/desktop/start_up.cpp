#include "platform/start_up.h"

namespace platform {

// Nothing waits on a desktop: the steps run back to back, as one start-up, and a step that
// waits for the device is run again at once.
void runStartUp(void* user, StartUpLeft (*step)(void* user), void (*started)(void* user)) {
  while (step(user) != StartUpLeft::None) {
  }
  started(user);
}

}  // namespace platform
