// Presenting a frame, paced to the display's refresh. Where the driver does not wait for the
// vertical blank (Xvfb, software rendering), the loop would otherwise run thousands of frames a
// second: we then wait for the next refresh tick ourselves.
#include <time.h>
#include <unistd.h>

#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/common/device.h"
#include "platform/gles/gles.h"
#include "platform/sdl/sdl.h"

namespace platform {
namespace sdl {
namespace {

constexpr int kFastSwapsBeforePacing = 3;

bool gSelfPaced = false;
int gFastSwaps = 0;    // presents in a row that came much sooner than a refresh
uint64_t gPeriod = 0;  // counter ticks per refresh
uint64_t gLastPresent = 0;
uint64_t gNextTick = 0;

// TAVRELLE_FRAME_COUNT_FILE names a file that receives, at exit, the number of presented
// frames, the seconds from the first present to the last, and the seconds from the process's
// start to the first present.
const char* gFrameCountFile = nullptr;
long gFrames = 0;
uint64_t gFirstPresent = 0;

double secondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}
double gFirstPresentSinceBoot = 0;

// The process's start on the same clock: its start time in clock ticks since boot.
double processStartSinceBoot() {
  unsigned long long ticks = 0;
  if (FILE* stat = std::fopen("/proc/self/stat", "r")) {
    char line[1024];
    if (std::fgets(line, sizeof line, stat)) {
      const char* p = std::strrchr(line, ')');
      for (int field = 2; p && field < 22; ++field) p = std::strchr(p + 1, ' ');
      if (p) ticks = std::strtoull(p + 1, nullptr, 10);
    }
    std::fclose(stat);
  }
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void writeFrameCount() {
  if (FILE* file = std::fopen(gFrameCountFile, "w")) {
    const double seconds =
        gFrames ? static_cast<double>(gLastPresent - gFirstPresent) / static_cast<double>(SDL_GetPerformanceFrequency()) : 0.0;
    std::fprintf(file, "%ld %.6f %.3f\n", gFrames, seconds, gFirstPresentSinceBoot - processStartSinceBoot());
    std::fclose(file);
  }
}

#ifdef TAVRELLE_UNPACED
// The rendering benchmark's build only: TAVRELLE_FRAME_LIMIT ends the process after that many
// presents; TAVRELLE_FRAME_TIMES_FILE receives the milliseconds between successive presents,
// one a line.
long gFrameLimit = 0;
const char* gFrameTimesFile = nullptr;
std::vector<double> gFrameTimes;

void writeFrameTimes() {
  if (FILE* file = std::fopen(gFrameTimesFile, "w")) {
    for (double ms : gFrameTimes) std::fprintf(file, "%.4f\n", ms);
    std::fclose(file);
  }
}

void startBenchmarkHooks() {
  if (const char* limit = std::getenv("TAVRELLE_FRAME_LIMIT")) gFrameLimit = std::strtol(limit, nullptr, 10);
  gFrameTimesFile = std::getenv("TAVRELLE_FRAME_TIMES_FILE");
  if (gFrameTimesFile && *gFrameTimesFile) {
    gFrameTimes.reserve(gFrameLimit > 0 ? static_cast<size_t>(gFrameLimit) : 100000);
    std::atexit(writeFrameTimes);
  }
}

void noteBenchmarkFrame(uint64_t previous, uint64_t now) {
  if (gFrameTimesFile && previous)
    gFrameTimes.push_back(static_cast<double>(now - previous) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()));
  if (gFrameLimit > 0 && gFrames >= gFrameLimit) std::exit(0);
}
#endif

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
  if (gSelfPaced || !gLastPresent) return;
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

void startPresentPacing(bool driverWaits, int refreshRate) {
  gPeriod = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(refreshRate);
  gSelfPaced = !driverWaits;
  gNextTick = SDL_GetPerformanceCounter();
  gFrameCountFile = std::getenv("TAVRELLE_FRAME_COUNT_FILE");
  if (gFrameCountFile && *gFrameCountFile) std::atexit(writeFrameCount);
#ifdef TAVRELLE_UNPACED
  startBenchmarkHooks();
#endif
}

}  // namespace sdl

namespace device {

void present() {
  using namespace sdl;
  gles::endFrame();
#ifndef TAVRELLE_UNPACED  // the rendering benchmark's build measures frames without pacing
  if (gSelfPaced) waitForRefresh();
#endif
  SDL_GL_SwapWindow(window());
  const uint64_t now = SDL_GetPerformanceCounter();
  noteSwap(now);
  if (!gFrames++) {
    gFirstPresent = now;
    if (gFrameCountFile) gFirstPresentSinceBoot = secondsSinceBoot();
  }
#ifdef TAVRELLE_UNPACED
  const uint64_t previous = gFrames > 1 ? gLastPresent : 0;
  gLastPresent = now;
  noteBenchmarkFrame(previous, now);
#else
  gLastPresent = now;
#endif
}

}  // namespace device
}  // namespace platform
