#include <gtest/gtest.h>

#include <cmath>

#include "app/camera.h"
#include "app/game.h"
#include "platform/keys.h"
#include "support/game_fixture.h"
#include "support/send_input.h"

TEST(CameraProjection, HoldsTheFixedValuesOfA22Point5RadianAngle) {
  const Mat4 p = buildCameraProjection();
  EXPECT_NEAR(p.at(1, 1), 1.792591f, 1e-6f);
  EXPECT_FLOAT_EQ(p.at(0, 0), p.at(1, 1) / 1.3333334f);
  EXPECT_FLOAT_EQ(p.at(2, 2), 1.0001999f);
  EXPECT_NEAR(p.at(2, 3), -0.20002f, 1e-7f);
  EXPECT_EQ(p.at(3, 2), 1.0f);
  int zeros = 0;
  for (float v : p.m) zeros += v == 0.0f;
  EXPECT_EQ(zeros, 11);
  // View depth 0.1 maps to -1 and 1000 to +1 after the division by w.
  for (auto [depth, ndc] : {std::pair{0.1f, -1.0f}, std::pair{1000.0f, 1.0f}})
    EXPECT_NEAR((p.at(2, 2) * depth + p.at(2, 3)) / depth, ndc, 1e-5f);
}

TEST(CameraVectors, AtZeroAnglesTheCameraLooksAlongZWithTheSideToTheLeft) {
  Game game;
  game.horizontalAngle = 0;
  game.verticalAngle = 0;
  Vec3 side;
  updateCameraVectors(game, side);
  EXPECT_EQ(game.lookDirection, (Vec3{0, 0, 1}));
  EXPECT_NEAR(side.x, -1.0f, 1e-7f);
  EXPECT_NEAR(side.z, 0.0f, 1e-7f);
  EXPECT_NEAR(game.cameraUp.y, 1.0f, 1e-7f);
  EXPECT_NEAR(length(game.cameraUp), 1.0f, 1e-6f);
}

TEST(ViewMatrix, IsLeftHandedWithTheEyeMovedToTheOrigin) {
  EXPECT_EQ(buildViewMatrix({0, 0, 1}, {0, 0, 0}, {0, 1, 0}), Mat4::identity());
  // The look axis need not be unit length; the eye's offsets land in the fourth column.
  const Mat4 v = buildViewMatrix({0, 0, 5}, {1, 2, 3}, {0, 1, 0});
  EXPECT_FLOAT_EQ(v.at(0, 3), -1.0f);
  EXPECT_FLOAT_EQ(v.at(1, 3), -2.0f);
  EXPECT_FLOAT_EQ(v.at(2, 3), -3.0f);
  // Looking along +x: +z of the world is to the left of the screen (x row points to -z).
  const Mat4 side = buildViewMatrix({1, 0, 0}, {0, 0, 0}, {0, 1, 0});
  EXPECT_NEAR(side.at(0, 2), -1.0f, 1e-7f);
  EXPECT_NEAR(side.at(2, 0), 1.0f, 1e-7f);
}

class CameraMovementTest : public GameTest {
 protected:
  Vec3 runFrames(int frames, double seconds) {
    const Vec3 start = game->cameraPos;
    for (int i = 0; i < frames; ++i) frame(seconds);
    return game->cameraPos - start;
  }
};

TEST_F(CameraMovementTest, NoKeyHeldLeavesTheCameraWhereItIsWhateverTheFrameTime) {
  const Vec3 moved = runFrames(3, 5.0);
  EXPECT_EQ(moved, (Vec3{0, 0, 0}));
}

TEST_F(CameraMovementTest, WHeldForOneSecondMovesTwoUnitsAlongTheViewEvenPitched) {
  frame();  // the camera vectors of a drawn frame
  const Vec3 look = game->lookDirection;
  ASSERT_LT(look.y, -0.4f) << "the start view looks down";
  keyDown(*game, platform::key::W);
  keyDown(*game, platform::key::Up);  // both forward keys together do not double the speed
  const Vec3 moved = runFrames(60, 1.0 / 60.0);
  EXPECT_NEAR(moved.x, 2 * look.x, 1e-3f);
  EXPECT_NEAR(moved.y, 2 * look.y, 1e-3f);
  EXPECT_NEAR(moved.z, 2 * look.z, 1e-3f);
}

TEST_F(CameraMovementTest, OppositeKeysCancelAndSpaceFollowsTheTiltedUp) {
  frame();
  for (int key : {platform::key::A, platform::key::D, platform::key::S, platform::key::Down, platform::key::W})
    keyDown(*game, key);
  // Each line tests two flags once: S with Down arrow subtracts once, W adds once.
  EXPECT_NEAR(length(runFrames(1, 0.5)), 0.0f, 1e-5f);

  game->held = HeldInputs{};
  keyDown(*game, platform::key::Space);
  const Vec3 up = runFrames(1, 0.5);
  EXPECT_NEAR(up.x, game->cameraUp.x, 1e-5f);
  EXPECT_NEAR(up.y, game->cameraUp.y, 1e-5f);
  EXPECT_NEAR(up.z, game->cameraUp.z, 1e-5f);
  EXPECT_GT(up.y, 0.8f);
  EXPECT_NEAR(dot(game->cameraUp, game->lookDirection), 0.0f, 1e-6f) << "up leans forward while looking down";
}

TEST_F(CameraMovementTest, AStallOfSeveralSecondsMovesTheWholeWayAtOnce) {
  frame();
  keyDown(*game, platform::key::W);
  EXPECT_NEAR(length(runFrames(1, 4.0)), 8.0f, 1e-4f);
}
