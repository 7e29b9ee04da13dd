/*
 * Turns OBJ files into device buffers. TexturedMesh's constructor reads and parses the mesh,
 * creates the texture and then has fillMeshBuffers copy the vertices, scaled and with v flipped,
 * and the indices into new buffers. readColliderBox serves collider boxes instead: it reads one
 * group per call, with the caller's cursor marking where the next call goes on.
 */
#include "scene/mesh_loader.h"

#include <new>
#include <vector>

#include "platform/fatal.h"
#include "platform/files.h"

// The memory a file asks for, refused by the system, is the file's fault: it is named.
MeshData loadMeshData(const char* path) {
  try {
    const std::vector<uint8_t> bytes = platform::readWholeFileOrDie(path, formats::kMaxMeshFileBytes);
    return formats::loadMeshData(bytes);
  } catch (const std::bad_alloc&) {
    platform::fatalCouldNotOpen(path);
  }
}

void readColliderBox(const char* path, float min[4], float max[4], int& cursor) {
  const std::vector<uint8_t> bytes = platform::readWholeFileOrDie(path, formats::kMaxMeshFileBytes);
  formats::readColliderBox(bytes, min, max, cursor);
}

void fillMeshBuffers(const MeshData& mesh, float scale, const platform::VertexStructure& structure,
                     platform::VertexBuffer*& vertexBuffer, platform::IndexBuffer*& indexBuffer) {
  vertexBuffer = new platform::VertexBuffer(mesh.vertexCount, structure);
  float* out = vertexBuffer->lock();
  // The stride is in bytes; divided by the size of a float it counts floats, so 32 bytes step by
  // 8. A wider structure would leave the floats past the eighth unwritten.
  const int stride = vertexBuffer->stride() / 4;
  for (int i = 0; i < mesh.vertexCount; ++i) {
    const float* in = &mesh.vertices[8 * static_cast<size_t>(i)];
    float* vertex = out + static_cast<size_t>(i) * stride;
    vertex[0] = in[0] * scale;
    vertex[1] = in[1] * scale;
    vertex[2] = in[2] * scale;
    vertex[3] = in[3];
    vertex[4] = 1.0f - in[4];  // OBJ's v runs upward, the texture's rows downward
    vertex[5] = in[5];
    vertex[6] = in[6];
    vertex[7] = in[7];
  }
  vertexBuffer->unlock();

  indexBuffer = new platform::IndexBuffer(3 * mesh.triangleCount);
  uint32_t* indices = indexBuffer->lock();
  for (int i = 0; i < 3 * mesh.triangleCount; ++i) indices[i] = static_cast<uint32_t>(mesh.indices[i]);
  indexBuffer->unlock();
}

TexturedMesh::TexturedMesh(const char* meshPath, const char* texturePath, float scale,
                           const platform::VertexStructure& structure) {
  // meshData stays unscaled after the upload; MeshObject's constructor still reads its vertices
  // for the mesh's bounds.
  meshData = loadMeshData(meshPath);
  texture = new platform::Texture(texturePath);
  fillMeshBuffers(meshData, scale, structure, vertexBuffer, indexBuffer);
}

TexturedMesh::~TexturedMesh() {
  delete vertexBuffer;
  delete indexBuffer;
  delete texture;
}
