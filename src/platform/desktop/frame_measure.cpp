/*
 * Counts presents and times the gaps between them, writing the results at exit.
 * startFrameMeasuring stores the switches and registers the writers; noteFrameForMeasuring then
 * gathers figures in the shared globals and, at the frame limit, calls std::exit, which runs those
 * writers.
 */
#include "platform/desktop/frame_measure.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop/process_clock.h"

namespace platform::measure {
namespace {

bool gStarted = false;
// Both paths are kept as pointers and read at exit, so the strings must live that long.
const char* gFrameCountFile = nullptr;
const char* gFrameTimesFile = nullptr;
long gFrameLimit = 0;

long gFrames = 0;
uint64_t gFirstPresent = 0, gLastPresent = 0;
double gFirstPresentSinceStart = 0;  // seconds from the process's start to its first present
std::vector<double> gFrameTimes;  // reserved up front: noting a frame does not allocate

double ticksToSeconds(uint64_t ticks) { return static_cast<double>(ticks) / static_cast<double>(counterFrequency()); }

void writeFrameCount() {
  if (FILE* file = std::fopen(gFrameCountFile, "w")) {
    // Spans the first present to the last: 101 frames over 2 seconds are 100 gaps of 20 ms.
    const double seconds = gFrames ? ticksToSeconds(gLastPresent - gFirstPresent) : 0.0;
    std::fprintf(file, "%ld %.6f %.3f\n", gFrames, seconds, gFirstPresentSinceStart);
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
  // The first frame has no earlier present to measure from, so gFrameTimes gets one entry fewer
  // than gFrames.
  if (!gFrames++) {
    gFirstPresent = now;
    if (gFrameCountFile) gFirstPresentSinceStart = secondsSinceProcessStart();
  } else if (gFrameTimesFile) {
    gFrameTimes.push_back(ticksToSeconds(now - gLastPresent) * 1000.0);
  }
  gLastPresent = now;
  if (gFrameLimit > 0 && gFrames >= gFrameLimit) std::exit(0);
}

}  // namespace platform::measure
