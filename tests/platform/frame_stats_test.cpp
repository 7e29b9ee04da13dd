/*
 * Checks the frame time figures, first on objects fed with made-up times in seconds, then on the
 * shared statistics that present() feeds from the headless counter. A frame time is the gap
 * between two presents, so there is one fewer of them than presents until the history is full.
 */
#include "platform/frame_stats.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/headless/headless.h"

namespace {

using platform::FrameStatistics;

TEST(FrameStatistics, FiguresOfAScriptedClock) {
  FrameStatistics stats;
  double t = 10.0;
  stats.notePresent(t);
  EXPECT_EQ(stats.historySize(), 0) << "one present makes no frame time yet";
  // 120 frames of 10 ms, then one of 50 ms.
  for (int i = 0; i < 120; ++i) stats.notePresent(t += 0.010);
  stats.notePresent(t += 0.050);
  EXPECT_EQ(stats.framesPresented(), 122);
  EXPECT_EQ(stats.historySize(), 121);
  EXPECT_NEAR(stats.lastMs(), 50.0f, 1e-3f);
  EXPECT_NEAR(stats.maxMs(), 50.0f, 1e-3f);
  EXPECT_NEAR(stats.meanMs(), (120 * 10.0f + 50.0f) / 121, 1e-3f);
  // The last second: the 50 ms frame and 95 of the 10 ms ones.
  EXPECT_NEAR(stats.framesPerSecond(), 96.0f, 0.5f);
}

TEST(FrameStatistics, KeepsTheLatestFramesWhenTheHistoryIsFull) {
  FrameStatistics stats;
  double t = 0.0;
  stats.notePresent(t);
  // Ten frames more than fit: the first ten, of 100 ms, are pushed out and the 20 ms ones remain.
  for (int i = 0; i < FrameStatistics::kHistory + 10; ++i) stats.notePresent(t += (i < 10 ? 0.1 : 0.02));
  EXPECT_EQ(stats.historySize(), FrameStatistics::kHistory);
  EXPECT_NEAR(stats.historyMs(0), 20.0f, 1e-3f) << "the ten slow frames were the oldest";
  EXPECT_NEAR(stats.maxMs(), 20.0f, 1e-3f);
  EXPECT_NEAR(stats.framesPerSecond(), 50.0f, 0.5f);
}

TEST(FrameStatistics, FewFramesFasterThanASecondGiveTheirRate) {
  FrameStatistics stats;
  double t = 0.0;
  // Five presents make four gaps, 16 ms together, and 4 / 0.016 = 250.
  for (int i = 0; i < 5; ++i) stats.notePresent(t += 0.004);
  EXPECT_NEAR(stats.framesPerSecond(), 250.0f, 0.5f);
}

TEST(FrameStatistics, EveryPresentIsNotedOnTheCounterClock) {
  // These statistics are shared by the whole process, so they are cleared before and after.
  platform::resetFrameStatistics();
  platform::headless::setCounter(0);
  for (int i = 0; i < 3; ++i) {
    platform::headless::advanceSeconds(0.025);
    platform::present();
  }
  const FrameStatistics& stats = platform::frameStatistics();
  EXPECT_EQ(stats.framesPresented(), 3);
  EXPECT_NEAR(stats.meanMs(), 25.0f, 1e-3f);
  platform::resetFrameStatistics();
}

}  // namespace
