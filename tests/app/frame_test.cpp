/*
 * Checks one frame of the game from the outside: its clock, the state and draws it leaves in the
 * headless recorder, its view matrix, and how the main loop ends. Time moves only when a test
 * advances the headless counter, so elapsed times are chosen inputs. Input that ends the loop is
 * queued beforehand, because the test cannot act while runMainLoop() has control.
 */
#include <gtest/gtest.h>

#include "app/camera.h"
#include "app/frame.h"
#include "app/start/main_loop.h"
#include "platform/keys.h"
#include "scene/mesh_object.h"
#include "support/game_fixture.h"

using platform::headless::recorder;

class FrameTest : public GameTest {};

TEST_F(FrameTest, ClockAdvancesByTheCounterWithoutClampOrSmoothing) {
  platform::headless::advanceSeconds(0.25);
  EXPECT_DOUBLE_EQ(advanceFrameClock(*game), 0.25);
  EXPECT_DOUBLE_EQ(game->gameTime, 0.25);
  // A 7 s step right after a 0.25 s one would expose a clamp or an average; the total must reach
  // 0.25 + 7 = 7.25.
  platform::headless::advanceSeconds(7.0);
  EXPECT_NEAR(advanceFrameClock(*game), 7.0, 1e-9);
  EXPECT_NEAR(game->gameTime, 7.25, 1e-9);
}

TEST_F(FrameTest, ClearsToOpaqueBlueAndLeavesTheStatesTheSceneNeeds) {
  frame();
  const auto& r = recorder();
  EXPECT_EQ(r.clears, 1);
  EXPECT_EQ(r.clearColor[0], 0.0f);
  EXPECT_EQ(r.clearColor[1], 0.0f);
  EXPECT_EQ(r.clearColor[2], 1.0f);
  EXPECT_EQ(r.clearColor[3], 1.0f);
  EXPECT_EQ(r.clearDepth, 1.0f);
  EXPECT_EQ(r.clearStencil, 0);
  EXPECT_EQ(r.framesPresented, 1);
  EXPECT_TRUE(r.blending);
  EXPECT_EQ(r.depthCompare, platform::Compare::Less);
}

TEST_F(FrameTest, ViewMatrixIsThatOfTheStartCamera) {
  frame();
  // The position is written out while direction and up come from the game, so a camera starting
  // elsewhere fails here.
  EXPECT_EQ(game->viewMatrix, buildViewMatrix(game->lookDirection, {-5.5f, 6.0f, 10.0f}, game->cameraUp));
  EXPECT_NEAR(length(game->lookDirection), 1.0f, 1e-6f);
}

// The painter leaves clamped sampling on the unit at the end of a frame; the room pieces are
// drawn after the sampling is set back to linear mipmaps and repeat.
TEST_F(FrameTest, RoomPiecesAreDrawnWithLinearMipmapsAndRepeat) {
  frame();
  // The second frame inherits the sampling the first one left behind, which a single frame would
  // not exercise.
  frame();
  const int unit = game->render.mesh.tex;
  int roomDraws = 0;
  for (const auto& draw : recorder().lastFrame) {
    for (MeshObject* const* piece = game->scene.roomPieces; *piece; ++piece) {
      if (draw.vertexBuffers[0] != (*piece)->vertexBuffer) continue;
      ++roomDraws;
      const platform::TextureSampling& s = draw.sampling[unit];
      EXPECT_EQ(s.mipmap, platform::MipmapFilter::Linear);
      EXPECT_EQ(s.minification, platform::TextureFilter::Linear);
      EXPECT_EQ(s.magnification, platform::TextureFilter::Linear);
      EXPECT_EQ(s.u, platform::TextureAddressing::Repeat);
      EXPECT_EQ(s.v, platform::TextureAddressing::Repeat);
      EXPECT_EQ(s.w, platform::TextureAddressing::Repeat);
    }
  }
  // Without this count the test would pass if no draw matched a room piece's vertex buffer.
  EXPECT_EQ(roomDraws, 6);
}

TEST_F(FrameTest, EscapeEndsTheLoopAfterTheMessageStepWithoutAnotherFrame) {
  platform::headless::pushKeyDown(platform::key::Escape);
  runMainLoop(*game);
  EXPECT_FALSE(game->running);
  EXPECT_EQ(recorder().framesPresented, 1) << "the frame runs first, the quit arrives in the message step";
}

TEST_F(FrameTest, ClosingTheWindowEndsTheLoopLikeEscape) {
  platform::headless::pushWindowClose();
  runMainLoop(*game);
  EXPECT_FALSE(game->running);
  EXPECT_EQ(recorder().framesPresented, 1);
}

TEST(FrameSeed, TwoGamesStartedAtTheSameCounterTimeDrawTheSameNumbers) {
  // The counter is not advanced between the two initGame() calls, so both games start at the same
  // time.
  platform::headless::setCounter(123456789012345ull);
  Game a, b;
  initGame(a);
  initGame(b);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.random.get(), b.random.get());
}
