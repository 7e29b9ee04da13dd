// The unit tests' entry point. Every test starts from a clean headless back-end, whatever ran
// before it in the same process: no recorded frames or draws, no queued input or callbacks into
// an earlier test's game, no frame times.
#include <gtest/gtest.h>

#include "platform/frame_stats.h"
#include "platform/headless/headless.h"
#include "platform/screen.h"
#include "platform/touch.h"
#include "platform/window.h"

namespace {

class CleanStart : public testing::EmptyTestEventListener {
  // Called before the test's fixture is made, so a fixture's own SetUp still comes after.
  void OnTestStart(const testing::TestInfo&) override {
    platform::headless::resetRecording();
    platform::headless::clearInput();
    platform::headless::resetFullScreen();
    platform::headless::resetSettingsStore();
    platform::headless::resetRumbles();
    platform::headless::setConnectedPads({});
    platform::headless::setTouchScreen(false);
    platform::showTouchStick({});
    platform::keepScreenOn(false);
    platform::setInputCallbacks({});
    platform::setFrameCallback(nullptr, nullptr);
    platform::resetFrameStatistics();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new CleanStart);
  return RUN_ALL_TESTS();
}
