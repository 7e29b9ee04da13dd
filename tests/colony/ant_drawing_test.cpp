/*
 * Checks what drawColony sends to the graphics layer, as seen by the headless recorder. A hook set
 * before every test copies the instance data of each draw, so a test arranges the ants, calls
 * drawColony once and reads draws[0] for the bodies and draws[1] to draws[6] for the legs.
 * Expected matrices are rebuilt from position, orientation and leg angle and compared within small
 * tolerances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "colony/colony_fixture.h"
#include "platform/headless/headless.h"

namespace {

// Leg attachment points; the last three repeat the first three with x negated. They are applied
// outside the 0.02 scale, so they are not shrunk with the model.
const Vec3 kOffsets[6] = {{0.0901f, 0.0811f, 0.0443f},   {0.0862f, 0.0764f, -0.001f},
                          {0.0847f, 0.0731f, -0.0524f},  {-0.0901f, 0.0811f, 0.0443f},
                          {-0.0862f, 0.0764f, -0.001f},  {-0.0847f, 0.0731f, -0.0524f}};
// Signs of the leg angle: legs 0, 2 and 4 swing one way while 1, 3 and 5 swing the other, so
// opposite legs k and k + 3 are out of step.
const float kSwing[6] = {1, -1, 1, -1, 1, -1};

// Byte image of one record in the instance buffer: two matrices of 64 bytes and 16 bytes of tint
// make 144. Order and size must match what drawColony writes, since the hook fills it with memcpy.
struct Instance {
  Mat4 M, N;
  float tint[4];
};

struct Draw {
  platform::headless::DrawRecord record;
  std::vector<Instance> instances;
};

class DrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::headless::resetRecording();
    platform::setPipeline(&pipeline);
    platform::Random random;
    random.seed(5);
    setUpColony(colony, random, 3);
    platform::headless::recorder().onDraw = [this](const platform::headless::DrawRecord& record) {
      Draw draw{record, {}};
      // Copied during the draw, because the next part goes into the same buffer; a kept pointer
      // would show the last leg everywhere.
      const auto* data = record.vertexBuffers[1]->data();
      draw.instances.resize(record.instanceCount);
      std::memcpy(draw.instances.data(), data, sizeof(Instance) * record.instanceCount);
      draws.push_back(draw);
    };
  }
  void TearDown() override {
    platform::headless::resetRecording();
    // The pipeline is a member of this fixture, so the platform must drop its pointer before the
    // fixture goes.
    platform::setPipeline(nullptr);
    delete colony.antBody, delete colony.antLeg, delete colony.antInstances;
  }

  platform::Pipeline pipeline;
  Colony colony;
  std::vector<Draw> draws;
};

void expectMatrixNear(const Mat4& actual, const Mat4& expected, float tolerance) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

Mat4 diagonal(float a, float b, float c) {
  Mat4 m = Mat4::identity();
  m.m[0] = a, m.m[5] = b, m.m[10] = c;
  return m;
}

TEST_F(DrawingTest, SevenInstancedDrawsBodyFirstWithTheTextureOnlyThere) {
  const uint64_t uploaded = platform::headless::recorder().uploadedBytes;
  drawColony(colony, 2);
  EXPECT_EQ(platform::headless::recorder().uploadedBytes - uploaded, 7u * 3 * 144);  // whole buffer per call
  ASSERT_EQ(draws.size(), 7u);
  for (size_t k = 0; k < draws.size(); ++k) {
    const auto& record = draws[k].record;
    const AntMesh& mesh = k == 0 ? *colony.antBody : *colony.antLeg;
    EXPECT_EQ(record.instanceCount, 3);
    EXPECT_EQ(record.vertexBufferCount, 2);
    EXPECT_EQ(record.vertexBuffers[0], mesh.vertexBuffer);
    EXPECT_EQ(record.vertexBuffers[1], colony.antInstances);
    EXPECT_EQ(record.indexBuffer, mesh.indexBuffer);
    EXPECT_EQ(record.indexCount, 3 * mesh.meshData.triangleCount);
    EXPECT_EQ(record.start, 0);
    EXPECT_EQ(record.textures[2], colony.antBody->texture);  // the legs keep the body's binding
    for (const Instance& instance : draws[k].instances)
      for (float t : instance.tint) EXPECT_EQ(t, 1.0f);
  }
}

TEST_F(DrawingTest, NoTextureUnitBindsNothing) {
  drawColony(colony, -1);
  ASSERT_EQ(draws.size(), 7u);
  for (const Draw& draw : draws)
    for (const auto* texture : draw.record.textures) EXPECT_EQ(texture, nullptr);
}

TEST_F(DrawingTest, TheIdentityAntIsTurnedRoundAndScaled) {
  for (Ant& ant : colony.ants) ant = Ant{};
  drawColony(colony, 0);
  const Instance& body = draws[0].instances[0];
  expectMatrixNear(body.M, diagonal(-0.02f, 0.02f, -0.02f), 1e-8f);
  EXPECT_NE(body.M.at(0, 2), 0.0f);  // single-precision pi leaves its trace
  // About 1.7e-9, below the 1e-8 tolerance used above, so it needs its own check.
  EXPECT_NEAR(std::fabs(body.M.at(0, 2)), 0.02f * 8.742278e-8f, 1e-14f);
  // The inverse transpose turns a scale of 0.02 into 1 / 0.02 = 50 and keeps the signs.
  expectMatrixNear(body.N, diagonal(-50, 50, -50), 1e-4f);

  // Legs at rest: the body's matrix moved to the attachment point, the left ones turned back.
  for (int k = 0; k < 6; ++k) {
    const Instance& leg = draws[k + 1].instances[0];
    const Mat4 expected = k < 3 ? diagonal(-0.02f, 0.02f, -0.02f) : diagonal(0.02f, 0.02f, 0.02f);
    Mat4 moved = expected;
    // The half turn negates x and z of the offset: leg 0 sits at (-0.0901, 0.0811, -0.0443).
    moved.at(0, 3) = -kOffsets[k].x, moved.at(1, 3) = kOffsets[k].y, moved.at(2, 3) = -kOffsets[k].z;
    expectMatrixNear(leg.M, moved, 1e-7f);
    expectMatrixNear(leg.N, transpose(inverse(leg.M)), 1e-3f);
  }
}

TEST_F(DrawingTest, MatricesFollowTheProductsForEveryAntAndLeg) {
  const Mat4 orientations[3] = {Mat4::rotationY(0.7f), Mat4::rotationZ(2.0f) * Mat4::rotationX(-kHalfPi),
                                Mat4::rotationX(kPi)};
  for (int i = 0; i < 3; ++i) {
    Ant& ant = colony.ants[i];
    ant.position = {1.5f * i - 2.0f, 0.25f * i, 3.0f - i};
    ant.orientation = orientations[i];
    ant.legAngle = 0.3f * i - 0.45f;
  }
  drawColony(colony, 0);
  const Mat4 turn = Mat4::rotationY(kPi), scale = Mat4::scale(0.02f);
  for (int i = 0; i < 3; ++i) {
    const Ant& ant = colony.ants[i];
    const Mat4 frame = Mat4::translation(ant.position) * ant.orientation * turn;
    const Instance& body = draws[0].instances[i];  // record i belongs to ant i
    expectMatrixNear(body.M, frame * scale, 1e-7f);
    expectMatrixNear(body.N, transpose(inverse(frame * scale)), 1e-4f);
    for (int k = 0; k < 6; ++k) {
      Mat4 leg = frame * Mat4::translation(kOffsets[k]) * Mat4::rotationX(kSwing[k] * ant.legAngle);
      // The extra turn stands to the right of the swing, so it acts on the model first; to the
      // left of rotationX it would reverse the swing.
      if (k >= 3) leg = leg * turn;
      leg = leg * scale;
      const Instance& drawn = draws[k + 1].instances[i];
      expectMatrixNear(drawn.M, leg, 1e-6f);
      expectMatrixNear(drawn.N, transpose(inverse(leg)), 1e-3f);
    }
  }
}

TEST_F(DrawingTest, DeadAntsAreDrawnOnTheirBacks) {
  Ant& ant = colony.ants[1];
  ant.dead = true;
  ant.orientation = Mat4::rotationX(kPi);
  ant.position = {1, 2, 3};
  drawColony(colony, 0);
  const Mat4& m = draws[0].instances[1].M;
  // Subtracting the transformed origin removes the translation and leaves the scaled back
  // direction.
  const Vec3 back = transformPoint(m, {0, 1, 0}) - transformPoint(m, {0, 0, 0});
  EXPECT_NEAR(back.y, -0.02f, 1e-7f);
  EXPECT_EQ(transformPoint(m, {0, 0, 0}), (Vec3{1, 2, 3}));
}

}  // namespace
