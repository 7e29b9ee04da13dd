// When each mouse movement happened, on Windows. SDL stamps an event as it takes the message
// from the queue, so the movements of a slow frame, taken together after it, would share one
// time; each message carries the time it was posted (GetMessageTime, milliseconds on the system
// tick line). SDL hands every message to a hook just before it dispatches it, and the movement
// that message makes is queued during that dispatch: the hook keeps the message's time and the
// event filter pins it on that movement, by a number written into the movement's unused mouse
// id, as on Linux (sdl/mouse_times.cpp). Message time is put on SDL's tick line by the least
// difference seen between the two: that of a movement taken as soon as it was made.
#include <windows.h>

#include <cstdint>
#include <limits>

#include "platform/sdl/sdl.h"

namespace platform::sdl {
namespace {

constexpr uint32_t kKept = 256;  // movements remembered: more than a slow frame's
bool gStarted = false;
bool gPending = false;           // a mouse message is being dispatched
DWORD gPendingTime = 0;          // its time
uint32_t gMovements = 0;         // movements queued so far
struct MessageTime {
  uint32_t movement = 0;
  bool known = false;
  DWORD time = 0;
};
MessageTime gTimes[kKept];
int64_t gLag = std::numeric_limits<int64_t>::max();  // SDL's ticks minus the message's time, least seen

void SDLCALL hook(void*, void*, unsigned int message, Uint64, Sint64) {
  gPending = message == WM_INPUT || message == WM_MOUSEMOVE;
  if (gPending) gPendingTime = static_cast<DWORD>(GetMessageTime());
}

int SDLCALL filter(void*, SDL_Event* event) {
  if (event->type != SDL_MOUSEMOTION) return 1;
  event->motion.which = gMovements;
  MessageTime& kept = gTimes[gMovements % kKept];
  kept = {gMovements, false, 0};
  if (gPending) {
    // The tick line and the message times wrap together every 49.7 days: the difference is
    // taken in 32 bits.
    const int64_t lag = static_cast<int32_t>(event->common.timestamp - gPendingTime);
    if (lag < gLag) gLag = lag;
    kept = {gMovements, true, gPendingTime};
    gPending = false;  // the first movement of a message is the one it made
  }
  ++gMovements;
  return 1;
}

}  // namespace

void startMouseTimes() {
  SDL_SetWindowsMessageHook(hook, nullptr);
  SDL_SetEventFilter(filter, nullptr);
  gStarted = true;
}

double motionTicks(const SDL_MouseMotionEvent& motion) {
  const MessageTime& known = gTimes[motion.which % kKept];
  if (!gStarted || !known.known || known.movement != motion.which) return motion.timestamp;
  return static_cast<double>(motion.timestamp) -
         static_cast<double>(static_cast<int32_t>(motion.timestamp - known.time) - gLag);
}

}  // namespace platform::sdl
