// The process's age on Windows: now minus the creation time Windows keeps for the process, both
// in 100-nanosecond units of the system clock.
#include <windows.h>

#include "platform/desktop/process_clock.h"

namespace platform::measure {

double secondsSinceProcessStart() {
  FILETIME created, exited, kernel, user, now;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  GetSystemTimePreciseAsFileTime(&now);
  auto ticks = [](const FILETIME& t) { return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
  return static_cast<double>(ticks(now) - ticks(created)) * 1e-7;
}

}  // namespace platform::measure
