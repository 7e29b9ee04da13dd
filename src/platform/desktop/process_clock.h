#pragma once
// How long the process has run, for the start-up's figure of the measuring runs
// (frame_measure.cpp): process_clock.cpp on Linux, windows/desktop/process_clock.cpp on Windows.

namespace platform::measure {

// Seconds since the process started, by the system's own record of its start.
double secondsSinceProcessStart();

}  // namespace platform::measure
