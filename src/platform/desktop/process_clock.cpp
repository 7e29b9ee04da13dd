// The process's age on Linux: now on the monotonic clock minus the process's start time, which
// /proc/self/stat gives in clock ticks since boot.
#include "platform/desktop/process_clock.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::measure {
namespace {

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

}  // namespace

double secondsSinceProcessStart() { return secondsSinceBoot() - processStartSinceBoot(); }

}  // namespace platform::measure
