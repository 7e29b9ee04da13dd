#include "platform/desktop/frame_measure.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/clock.h"

namespace platform::measure {
namespace {

bool gStarted = false;
const char* gFrameCountFile = nullptr;
const char* gFrameTimesFile = nullptr;
long gFrameLimit = 0;

long gFrames = 0;
uint64_t gFirstPresent = 0, gLastPresent = 0;
double gFirstPresentSinceBoot = 0;
std::vector<double> gFrameTimes;  // reserved up front: noting a frame does not allocate

double ticksToSeconds(uint64_t ticks) { return static_cast<double>(ticks) / static_cast<double>(counterFrequency()); }

double secondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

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
    const double seconds = gFrames ? ticksToSeconds(gLastPresent - gFirstPresent) : 0.0;
    std::fprintf(file, "%ld %.6f %.3f\n", gFrames, seconds, gFirstPresentSinceBoot - processStartSinceBoot());
    std::fclose(file);
  }
}

void writeFrameTimes() {
  if (FILE* file = std::fopen(gFrameTimesFile, "w")) {
    for (double ms : gFrameTimes) std::fprintf(file, "%.4f\n", ms);
    std::fclose(file);
  }
}

}  // namespace

void startFrameMeasuring(const FrameMeasuring& measuring) {
  gFrameCountFile = measuring.frameCountFile;
  gFrameTimesFile = measuring.frameTimesFile;
  gFrameLimit = measuring.frameLimit;
  gStarted = gFrameCountFile || gFrameTimesFile || gFrameLimit > 0;
  if (gFrameCountFile) std::atexit(writeFrameCount);
  if (gFrameTimesFile) {
    gFrameTimes.reserve(gFrameLimit > 0 ? static_cast<size_t>(gFrameLimit) : 100000);
    std::atexit(writeFrameTimes);
  }
}

void noteFrameForMeasuring() {
  if (!gStarted) return;
  const uint64_t now = counter();
  if (!gFrames++) {
    gFirstPresent = now;
    if (gFrameCountFile) gFirstPresentSinceBoot = secondsSinceBoot();
  } else if (gFrameTimesFile) {
    gFrameTimes.push_back(ticksToSeconds(now - gLastPresent) * 1000.0);
  }
  gLastPresent = now;
  if (gFrameLimit > 0 && gFrames >= gFrameLimit) std::exit(0);
}

}  // namespace platform::measure
