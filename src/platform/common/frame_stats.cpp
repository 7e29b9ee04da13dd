/*
 * Keeps the latest intervals between presents in a ring and derives the mean, maximum and frame
 * rate from them. Presents are stamped in seconds from the counter; the first only sets the
 * starting time, so four presents give three intervals.
 */
#include "platform/frame_stats.h"

#include <algorithm>

#include "platform/clock.h"

namespace platform {
namespace {
FrameStatistics gStatistics;
}

void FrameStatistics::notePresent(double seconds) {
  if (presents_++ > 0) {
    const float ms = static_cast<float>((seconds - lastPresent_) * 1000.0);
    if (size_ < kHistory) {
      times_[(first_ + size_++) % kHistory] = ms;
    } else {
      // The ring is full: the oldest interval sits at first_, so it is overwritten and its
      // successor becomes the oldest.
      times_[first_] = ms;
      first_ = (first_ + 1) % kHistory;
    }
  }
  lastPresent_ = seconds;
}

void FrameStatistics::reset() { *this = FrameStatistics(); }

float FrameStatistics::historyMs(int index) const { return times_[(first_ + index) % kHistory]; }

float FrameStatistics::meanMs() const {
  if (!size_) return 0.0f;
  double sum = 0.0;
  for (int i = 0; i < size_; ++i) sum += historyMs(i);
  return static_cast<float>(sum / size_);
}

float FrameStatistics::maxMs() const {
  float most = 0.0f;
  for (int i = 0; i < size_; ++i) most = std::max(most, historyMs(i));
  return most;
}

float FrameStatistics::framesPerSecond() const {
  double span = 0.0;
  int frames = 0;
  for (int i = size_ - 1; i >= 0 && span + historyMs(i) <= 1000.0; --i) {
    span += historyMs(i);
    ++frames;
  }
  // A history that spans less than a second is scaled up: 10 intervals of 20 ms span 200 ms and
  // give 50.
  if (frames == size_ && span > 0.0 && span < 1000.0) return static_cast<float>(frames * 1000.0 / span);
  return static_cast<float>(frames);
}

const FrameStatistics& frameStatistics() { return gStatistics; }

void resetFrameStatistics() { gStatistics.reset(); }

void noteFrameForStatistics() {
  gStatistics.notePresent(static_cast<double>(counter()) / static_cast<double>(counterFrequency()));
}

}  // namespace platform
