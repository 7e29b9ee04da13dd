#pragma once
// Times between presented frames, noted by every back-end's present: what the game's own frame
// statistics and the benchmarks read. Fixed storage: noting a frame never allocates.
namespace platform {

class FrameStatistics {
 public:
  static constexpr int kHistory = 240;  // frame times kept, oldest dropped first

  // A present at `seconds` on the high-resolution counter's clock.
  void notePresent(double seconds);
  void reset();

  long framesPresented() const { return presents_; }
  // Frame times kept so far (at most kHistory); historyMs(0) is the oldest.
  int historySize() const { return size_; }
  float historyMs(int index) const;
  float lastMs() const { return size_ ? historyMs(size_ - 1) : 0.0f; }
  float meanMs() const;
  float maxMs() const;
  // Presents within the last second before the latest one (estimated from the kept frames when
  // they span less than a second).
  float framesPerSecond() const;

 private:
  float times_[kHistory] = {};  // milliseconds, a ring starting at first_
  int first_ = 0, size_ = 0;
  long presents_ = 0;
  double lastPresent_ = 0.0;
};

const FrameStatistics& frameStatistics();
void noteFrameForStatistics();  // called by present(), on every back-end
void resetFrameStatistics();  // a new game, or a test's clean start

}  // namespace platform
