/*
 * Follows a mesh from OBJ text to the buffers on the device, and checks what happens when a file
 * is missing or changes between reads. Text is parsed from memory where only the conversion
 * matters and written to a temporary folder where reading matters. Ownership is checked through
 * the headless device's counts of live objects.
 */
#include "scene/mesh_loader.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "scene_fixture.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

MeshData parse(const std::string& text) { return formats::loadMeshData(scene_test::bytesOf(text)); }

// Starts inside out, with min at +infinity and max at -infinity, so that the first vertex merged
// in sets both corners.
struct Box {
  float min[4] = {kInf, kInf, kInf, 1};
  float max[4] = {-kInf, -kInf, -kInf, 1};
};

}  // namespace

TEST(ObjReader, GpuVertexFlipsVAndScalesPositions) {
  const MeshData mesh = parse("v 1 2 3\nv 4 5 6\nv 7 8 9\nvt 0.25 0.75\nvn 0 0 1\nf 1/1/1 2 3\n");
  platform::VertexBuffer* vertices = nullptr;
  platform::IndexBuffer* indices = nullptr;
  // Positions are multiplied by 10 and v becomes 1 - v, so 0.75 is stored as 0.25, while u stays
  // 0.25.
  fillMeshBuffers(mesh, 10.0f, scene_test::meshStructure(), vertices, indices);
  ASSERT_EQ(vertices->count(), 3);
  ASSERT_EQ(vertices->stride(), 32);
  const float* gpu = reinterpret_cast<const float*>(vertices->data());
  EXPECT_EQ(std::vector<float>(gpu, gpu + 8), (std::vector<float>{10, 20, 30, 0.25f, 0.25f, 0, 0, 1}));
  // Float 12 is the second vertex's v, after 8 floats of the first vertex, 3 of position and u.
  // The face gives that corner no texture coordinate.
  EXPECT_EQ(gpu[8 + 4], 1.0f);  // v = 0 turns into 1
  ASSERT_EQ(indices->count(), 3);
  EXPECT_EQ(std::vector<uint32_t>(indices->data(), indices->data() + 3), (std::vector<uint32_t>{0, 1, 2}));
  delete vertices;
  delete indices;
}

TEST(ObjFiles, MissingFileIsFatal) {
  EXPECT_EXIT(loadMeshData("Data/Meshes/no_such_mesh.obj"), testing::ExitedWithCode(1),
              "^Could not open file Data/Meshes/no_such_mesh\\.obj\\.\n$");
  float min[4], max[4];
  int cursor = 0;
  EXPECT_EXIT(readColliderBox("no_such_collider.obj", min, max, cursor), testing::ExitedWithCode(1),
              "^Could not open file no_such_collider\\.obj\\.\n$");
}

TEST(ObjFiles, ColliderFileIsReadAgainOnEveryCall) {
  scene_test::TempDataDir dir;
  dir.write("c.obj", "v 1 1 1\ns off\nv 2 2 2\ns off\n");
  Box first;
  int cursor = 0;
  readColliderBox("c.obj", first.min, first.max, cursor);
  dir.write("c.obj", "v 1 1 1\ns off\nv 5 5 5\ns off\n");  // same length, new second group
  Box second;
  // The cursor still marks the place after the first group, so this call goes on to the second.
  // Text kept from the first read would give 2 here.
  readColliderBox("c.obj", second.min, second.max, cursor);
  EXPECT_EQ(second.max[0], 5.0f);
}

// The one loader of mesh objects, triggers and ant meshes: the mesh first, then the texture,
// then the upload; everything it made goes with it.
TEST(TexturedMesh, ReadsTheMeshThenTheTextureAndOwnsWhatItUploads) {
  scene_test::TempDataDir dir;
  scene_test::LogCapture log;
  dir.write("m.obj", "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\n");
  dir.writePng("t.png");
  const platform::headless::Recorder& recorder = platform::headless::recorder();
  // Counts are compared with these starting values, so objects that are already alive do not
  // matter.
  const int buffersBefore = recorder.liveVertexBuffers, indicesBefore = recorder.liveIndexBuffers;
  const int texturesBefore = recorder.liveTextures;
  {
    const TexturedMesh mesh("m.obj", "t.png", 0.5f, scene_test::meshStructure());
    EXPECT_EQ(mesh.meshData.vertexCount, 3);
    ASSERT_NE(mesh.texture, nullptr);
    ASSERT_EQ(mesh.indexBuffer->count(), 3);
    // Float 8 is the second vertex's x: 4 * 0.5 = 2.
    EXPECT_EQ(reinterpret_cast<const float*>(mesh.vertexBuffer->data())[8], 2.0f);  // scaled at upload
    EXPECT_EQ(recorder.liveVertexBuffers, buffersBefore + 1);
    EXPECT_EQ(recorder.liveIndexBuffers, indicesBefore + 1);
    EXPECT_EQ(recorder.liveTextures, texturesBefore + 1);
  }
  EXPECT_EQ(recorder.liveVertexBuffers, buffersBefore);
  EXPECT_EQ(recorder.liveIndexBuffers, indicesBefore);
  EXPECT_EQ(recorder.liveTextures, texturesBefore);

  // With both files missing, the mesh is the one reported: it is read first.
  EXPECT_EXIT(TexturedMesh("none.obj", "none.png", 1.0f, scene_test::meshStructure()), testing::ExitedWithCode(1),
              "^Could not open file none\\.obj\\.\n$");
}
