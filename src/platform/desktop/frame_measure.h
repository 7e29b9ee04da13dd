#pragma once
// The measuring switches of whole-program runs (platform::FrameMeasuring), applied by the
// desktop back-end once its window is open: the frame limit, and the frame count and frame
// times files written at exit ("%ld %.6f %.3f"; one "%.4f" a line).
#include "platform/window.h"

namespace platform::measure {

void startFrameMeasuring(const FrameMeasuring& measuring);
// After every present, on the counter clock; nothing is noted before startFrameMeasuring().
// Apart from the frame statistics (noteFrameForStatistics), which every back-end keeps.
void noteFrameForMeasuring();

}  // namespace platform::measure
