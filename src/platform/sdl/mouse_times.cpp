// When each mouse movement happened. SDL 2 stamps an event as it reads it from the X server, so
// the movements of a slow frame, read together after it, would share one time; the server's
// XInput 2 raw motion events carry the time each movement was made. SDL passes them on as
// window-system messages, which a filter reads as SDL queues them (their data lives no longer)
// and pins on the movement queued just before, by a number written into the movement's unused
// mouse id. Server time is put on SDL's tick line by the least difference seen between the two:
// that of a movement read as soon as it was made. Elsewhere (another window system, no XInput)
// a movement keeps SDL's own stamp.
#include <SDL_syswm.h>
#include <X11/extensions/XInput2.h>

#include <cstdint>
#include <limits>

#include "platform/sdl/sdl.h"

namespace platform::sdl {
namespace {

constexpr uint32_t kKept = 256;  // movements remembered: more than a slow frame's
int gOpcode = -1;                // the XInput extension's, once the filter runs
uint32_t gMovements = 0;         // movements queued so far
struct ServerTime {
  uint32_t movement = 0;
  bool known = false;
  Time time = 0;
};
ServerTime gTimes[kKept];
int64_t gLag = std::numeric_limits<int64_t>::max();  // SDL's ticks minus the server's time, least seen

bool isRawMotion(const SDL_SysWMmsg& msg) {
  if (msg.subsystem != SDL_SYSWM_X11) return false;
  const XGenericEventCookie& cookie = msg.msg.x11.event.xcookie;
  return cookie.type == GenericEvent && cookie.extension == gOpcode && cookie.evtype == XI_RawMotion && cookie.data;
}

int filter(void*, SDL_Event* event) {
  if (event->type == SDL_MOUSEMOTION) {
    event->motion.which = gMovements;
    gTimes[gMovements % kKept] = {gMovements, false, 0};
    ++gMovements;
    return 1;
  }
  if (event->type != SDL_SYSWMEVENT) return 1;
  if (event->syswm.msg && isRawMotion(*event->syswm.msg) && gMovements > 0) {
    const Time time = static_cast<const XIRawEvent*>(event->syswm.msg->msg.x11.event.xcookie.data)->time;
    const int64_t lag = static_cast<int64_t>(event->common.timestamp) - static_cast<int64_t>(time);
    if (lag < gLag) gLag = lag;
    ServerTime& last = gTimes[(gMovements - 1) % kKept];
    if (!last.known) last = {gMovements - 1, true, time};
  }
  return 0;  // the game reads no other window-system message
}

}  // namespace

void startMouseTimes() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window(), &info) || info.subsystem != SDL_SYSWM_X11) return;
  int firstEvent = 0, firstError = 0;
  if (!XQueryExtension(info.info.x11.display, "XInputExtension", &gOpcode, &firstEvent, &firstError)) return;
  SDL_SetEventFilter(filter, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

double motionTicks(const SDL_MouseMotionEvent& motion) {
  const ServerTime& known = gTimes[motion.which % kKept];
  if (gOpcode < 0 || !known.known || known.movement != motion.which) return motion.timestamp;
  return static_cast<double>(static_cast<int64_t>(known.time) + gLag);
}

}  // namespace platform::sdl
