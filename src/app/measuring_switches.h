#pragma once
// The frame switches of whole-program measuring runs, read from the environment (README,
// "Measuring"): by the entry point and by every benchmark program with a window. Header-only,
// as window_settings.h, for the clear-and-present program links the platform and not the game.
#include <cstdlib>
#include <cstring>

#include "platform/window.h"

// Set and not empty: a variable that names a file.
inline const char* fileSwitch(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// TAVRELLE_ANT_COUNT=n: a colony of n ants (1 to kMaxMeasuredAnts) to measure what the ants
// cost; unset, or not such a number, the game's own `fallback`.
constexpr long kMaxMeasuredAnts = 1000000;
inline int antCountFromEnvironment(int fallback) {
  const char* text = std::getenv("TAVRELLE_ANT_COUNT");
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long count = std::strtol(text, &end, 10);
  return *end == '\0' && count >= 1 && count <= kMaxMeasuredAnts ? static_cast<int>(count) : fallback;
}

inline platform::FrameMeasuring frameMeasuringFromEnvironment() {
  platform::FrameMeasuring measuring;
  const char* unpaced = std::getenv("TAVRELLE_UNPACED");
  measuring.unpaced = unpaced && *unpaced && std::strcmp(unpaced, "0") != 0;
  if (const char* limit = std::getenv("TAVRELLE_FRAME_LIMIT")) measuring.frameLimit = std::strtol(limit, nullptr, 10);
  measuring.frameCountFile = fileSwitch("TAVRELLE_FRAME_COUNT_FILE");
  measuring.frameTimesFile = fileSwitch("TAVRELLE_FRAME_TIMES_FILE");
  if (const char* rate = std::getenv("TAVRELLE_FRAME_RATE"))
    measuring.frameRate = static_cast<int>(std::strtol(rate, nullptr, 10));
  return measuring;
}
