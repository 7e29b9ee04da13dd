/*
 * Builds single MeshObjects from small files and checks their colliders, their log line, their
 * drawing and their release. A test that needs a collider file writes it to the fixture's folder,
 * builds the object, then reads the collider slots and the captured line. That line gives the
 * number of colliders and the distances from the mesh's max and min corners to those of the
 * colliders' union. The tests delete the objects they build.
 */
#include "scene/mesh_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/headless/headless.h"
#include "scene_fixture.h"

using scene_test::boxObj;

namespace {

// A mesh folder with a unit-box mesh and its texture.
struct MeshObjectTest : testing::Test {
  MeshObjectTest() {
    dir.write("mesh.obj", boxObj({0, 0, 0}, {1, 1, 1}));
    dir.writePng("tex.png");
  }
  MeshObject* build(const char* colliderPath) {
    return new MeshObject("mesh.obj", colliderPath, "tex.png", scene_test::meshStructure());
  }
  // Keeps only the collider lines, since loading a texture logs a line of its own.
  std::vector<std::string> objectLines() const {
    std::vector<std::string> out;
    for (const std::string& line : log.lines())
      if (line.rfind("Object has", 0) == 0) out.push_back(line);
    return out;
  }

  scene_test::TempDataDir dir;
  scene_test::LogCapture log;
};

// Writes no s line, because that line is what closes a collider group: each case adds it, or
// leaves it out, on purpose.
std::string group(Vec3 low, Vec3 high) {
  return "o g\nv " + std::to_string(low.x) + " " + std::to_string(low.y) + " " + std::to_string(low.z) + "\nv " +
         std::to_string(high.x) + " " + std::to_string(high.y) + " " + std::to_string(high.z) + "\n";
}

}  // namespace

TEST_F(MeshObjectTest, NullColliderPathGivesNoCollidersAndNoLine) {
  MeshObject* object = build(nullptr);
  EXPECT_EQ(object->colliderCount, 0);
  EXPECT_TRUE(objectLines().empty());
  EXPECT_EQ(object->meshData.vertexCount, 8);
  // The box has six faces of two triangles each, which also gives the 36 indices in the draw test.
  EXPECT_EQ(object->meshData.triangleCount, 12);
  delete object;
}

TEST_F(MeshObjectTest, EmptyColliderPathLogsAgainstTheStartingBox) {
  MeshObject* object = build("");
  EXPECT_EQ(object->colliderCount, 0);
  ASSERT_EQ(objectLines().size(), 1u);
  int count = -1;
  double maxDiff = 0, minDiff = 0;
  ASSERT_EQ(std::sscanf(objectLines()[0].c_str(), "Object has %i collider, diff %lf / %lf", &count, &maxDiff, &minDiff),
            3);
  EXPECT_EQ(count, 0);
  // The union stays at its starting corners (-10000, -100000, -1999909) and (10000, 100000, 1999909).
  EXPECT_NEAR(maxDiff, std::sqrt(10001.0 * 10001 + 100001.0 * 100001 + 1999910.0 * 1999910), 1.0);
  // The starting union is inside out, with its max at the negative corner and its min at the
  // positive one, so that a first vertex would replace both. From the mesh's max (1, 1, 1) the
  // differences are therefore 10001, 100001 and 1999910; from its min (0, 0, 0) they are the plain
  // starting numbers.
  EXPECT_NEAR(minDiff, std::sqrt(10000.0 * 10000 + 100000.0 * 100000 + 1999909.0 * 1999909), 1.0);
  delete object;
}

TEST_F(MeshObjectTest, ColliderFileOfTheMeshItselfLogsZeroDistances) {
  dir.write("mesh_collider.obj", boxObj({0, 0, 0}, {1, 1, 1}));
  MeshObject* object = build("mesh_collider.obj");
  // With one collider equal to the mesh, the union has the mesh's own corners and both distances
  // are 0.
  EXPECT_EQ(objectLines(), (std::vector<std::string>{"Object has 1 collider, diff 0.000000 / 0.000000"}));
  EXPECT_EQ(object->colliders[0].transform, Mat4::zero());  // still in the mesh's own space
  delete object;
}

TEST_F(MeshObjectTest, GroupsFillSlotsInOrder) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<float> minX;  // of each collider, in slot order
  };
  // An s line closes a group, and the end of the file closes one left open after it. An s line
  // with no vertices before it uses no slot. An o line alone does not divide groups, so two
  // objects without any s line give one collider.
  const Case cases[] = {
      {"three objects", group({0, 0, 0}, {1, 1, 1}) + "s off\n" + group({2, 0, 0}, {3, 1, 1}) + "s off\n" +
                            group({4, 0, 0}, {5, 1, 1}) + "s off\n",
       {0, 2, 4}},
      {"last object without s line", group({0, 0, 0}, {1, 1, 1}) + "s off\n" + group({2, 0, 0}, {3, 1, 1}), {0, 2}},
      {"s line before any vertex", "o empty\ns off\n" + group({2, 0, 0}, {3, 1, 1}) + "s off\n", {2}},
      {"no s line at all", group({0, 0, 0}, {1, 1, 1}) + group({2, 0, 0}, {3, 1, 1}), {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the lines of the previous case, so that exactly one collider line is expected below.
    log.clear();
    dir.write("groups.obj", c.text);
    MeshObject* object = build("groups.obj");
    ASSERT_EQ(object->colliderCount, static_cast<int>(c.minX.size()));
    for (size_t i = 0; i < c.minX.size(); ++i) EXPECT_EQ(object->colliders[i].min[0], c.minX[i]);
    ASSERT_EQ(objectLines().size(), 1u);
    EXPECT_EQ(objectLines()[0].rfind("Object has " + std::to_string(c.minX.size()) + " collider, diff ", 0), 0u);
    delete object;
  }
}

TEST_F(MeshObjectTest, GroupsPastTheFifteenthAreIgnored) {
  std::string text;
  // Group i starts at x = i, so the min of a slot tells which group filled it: slot 14 must hold
  // 14, and groups 15 and 16 must leave no trace.
  for (int i = 0; i < 17; ++i) text += group({float(i), 0, 0}, {i + 0.5f, 1, 1}) + "s off\n";
  dir.write("many.obj", text);
  MeshObject* object = build("many.obj");
  EXPECT_EQ(object->colliderCount, MeshObject::kMaxColliders);
  EXPECT_EQ(object->colliders[14].min[0], 14.0f);
  ASSERT_EQ(objectLines().size(), 1u);
  EXPECT_EQ(objectLines()[0].rfind("Object has 15 collider, diff ", 0), 0u);
  delete object;
}

TEST_F(MeshObjectTest, DrawBindsTextureAndBuffersAndDestructorReleasesThem) {
  auto& recorder = platform::headless::recorder();
  const int textures = recorder.liveTextures, vertexBuffers = recorder.liveVertexBuffers,
            indexBuffers = recorder.liveIndexBuffers;
  MeshObject* object = build(nullptr);
  EXPECT_EQ(recorder.liveTextures, textures + 1);
  EXPECT_EQ(recorder.liveVertexBuffers, vertexBuffers + 1);
  EXPECT_EQ(recorder.liveIndexBuffers, indexBuffers + 1);

  platform::Pipeline pipeline;  // draws are recorded only with a pipeline set
  platform::headless::resetRecording();
  platform::setPipeline(&pipeline);
  object->draw(2);
  ASSERT_EQ(recorder.draws.size(), 1u);
  EXPECT_EQ(recorder.draws[0].textures[2], object->texture);
  EXPECT_EQ(recorder.draws[0].vertexBuffers[0], object->vertexBuffer);
  EXPECT_EQ(recorder.draws[0].indexCount, 36);

  // Forgets the first draw, so the one draw counted below is the second, and its texture slots
  // must all be null.
  platform::headless::resetRecording();
  platform::setPipeline(&pipeline);
  object->draw(-1);  // no unit: the texture is not bound
  ASSERT_EQ(recorder.draws.size(), 1u);
  for (const platform::Texture* bound : recorder.draws[0].textures) EXPECT_EQ(bound, nullptr);

  // The pipeline is a local variable, so the device must let go of its address before the test
  // returns.
  platform::setPipeline(nullptr);
  delete object;
  EXPECT_EQ(recorder.liveTextures, textures);
  EXPECT_EQ(recorder.liveVertexBuffers, vertexBuffers);
  EXPECT_EQ(recorder.liveIndexBuffers, indexBuffers);
}

// Each case names one missing file and leaves the others present or unused, so the message can
// come only from that file's step. The constructor runs in a child process, so nothing has to be
// deleted here.
TEST_F(MeshObjectTest, MissingFilesAreFatal) {
  dir.write("mesh_collider.obj", boxObj({0, 0, 0}, {1, 1, 1}));
  EXPECT_EXIT(new MeshObject("gone.obj", nullptr, "tex.png", scene_test::meshStructure()), testing::ExitedWithCode(1),
              "Could not open file gone\\.obj\\.");
  EXPECT_EXIT(new MeshObject("mesh.obj", nullptr, "gone.png", scene_test::meshStructure()), testing::ExitedWithCode(1),
              "Could not open file gone\\.png\\.");
  EXPECT_EXIT(new MeshObject("mesh.obj", "gone_collider.obj", "tex.png", scene_test::meshStructure()),
              testing::ExitedWithCode(1), "Could not open file gone_collider\\.obj\\.");
}
