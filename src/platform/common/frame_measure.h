#pragma once
// The measuring switches of whole-program runs (benchmarks, end-to-end tests), read once when a
// back-end has opened its window. Each one does nothing while its variable is unset:
//   TAVRELLE_FRAME_COUNT_FILE  receives at exit the presented frames, the seconds from the first
//                              present to the last and the seconds from the process's start to
//                              the first present ("%ld %.6f %.3f")
//   TAVRELLE_FRAME_TIMES_FILE  receives at exit the milliseconds between successive presents,
//                              one a line ("%.4f")
//   TAVRELLE_FRAME_LIMIT       ends the process (exit code 0) once that many frames are presented
namespace platform::measure {

void startFrameMeasuring();
// After every present, on the counter clock; nothing is noted before startFrameMeasuring().
void noteFramePresented();

}  // namespace platform::measure
