// Presenting a frame, paced to the display's refresh. Where the driver does not wait for the
// vertical blank (Xvfb, software rendering), the loop would otherwise run thousands of frames a
// second: we then wait for the next refresh tick ourselves.
// Unpaced (a measuring switch) turns all waiting off (swap interval 0, no pacing of our own):
// what one rendered frame costs, for the benchmarks.
#include <time.h>

#include "platform/common/device.h"
#include "platform/desktop/frame_measure.h"
#include "platform/desktop/screenshot_capture.h"
#include "platform/gles/gles.h"
#include "platform/sdl/sdl.h"

namespace platform {
namespace sdl {
namespace {

constexpr int kFastSwapsBeforePacing = 3;

bool gUnpaced = false;
bool gSelfPaced = false;
int gFastSwaps = 0;    // presents in a row that came much sooner than a refresh
uint64_t gPeriod = 0;  // counter ticks per refresh
uint64_t gLastPresent = 0;
uint64_t gNextTick = 0;

void sleepUntil(uint64_t tick) {
  const uint64_t now = SDL_GetPerformanceCounter();
  if (tick <= now) return;
  const double seconds = static_cast<double>(tick - now) / static_cast<double>(SDL_GetPerformanceFrequency());
  timespec wait{static_cast<time_t>(seconds), static_cast<long>((seconds - static_cast<long>(seconds)) * 1e9)};
  while (nanosleep(&wait, &wait) != 0) {
  }
}

// A swap that returns well before a refresh has passed did not wait for the vertical blank.
void noteSwap(uint64_t now) {
  if (gUnpaced || gSelfPaced || !gLastPresent) return;
  gFastSwaps = now - gLastPresent < gPeriod / 2 ? gFastSwaps + 1 : 0;
  if (gFastSwaps >= kFastSwapsBeforePacing) {
    gSelfPaced = true;
    gNextTick = now;
  }
}

// Waits for the next tick of a steady grid; a frame that missed its tick starts a new grid,
// as a late frame waits for the next vertical blank.
void waitForRefresh() {
  const uint64_t now = SDL_GetPerformanceCounter();
  gNextTick += gPeriod;
  if (gNextTick < now) gNextTick = now;
  else sleepUntil(gNextTick);
}

}  // namespace

void startPresentPacing(int refreshRate, bool unpaced, bool selfPaced) {
  gUnpaced = unpaced;
  const bool driverWaits = SDL_GL_SetSwapInterval(gUnpaced ? 0 : 1) == 0;
  gPeriod = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(refreshRate);
  gSelfPaced = (selfPaced || !driverWaits) && !gUnpaced;
  gNextTick = SDL_GetPerformanceCounter();
}

}  // namespace sdl

namespace device {

void present() {
  using namespace sdl;
  screenshots::beforePresent();
  gles::endFrame();
  if (gSelfPaced) waitForRefresh();
  SDL_GL_SwapWindow(window());
  const uint64_t now = SDL_GetPerformanceCounter();
  noteSwap(now);
  gLastPresent = now;
  measure::noteFrameForMeasuring();
}

}  // namespace device
}  // namespace platform
