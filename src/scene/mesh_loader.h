#pragma once
// OBJ files from disk onto the device: the readers of src/formats on the file's bytes, and the
// one loader every drawable mesh of the game is built with.
#include "formats/obj_reader.h"
#include "platform/graphics.h"

// The scene's meshes are the reader's records.
using formats::MeshData;

// A missing file ends the program with "Could not open file %s.".
MeshData loadMeshData(const char* path);
// Reads the file again on every call; a missing file is fatal as above.
void readColliderBox(const char* path, float min[4], float max[4], int& cursor);

// GPU copies of a mesh: vertices (s*x, s*y, s*z, u, 1 - v, nx, ny, nz) in `structure`, which
// holds these 8 floats, and the 32-bit indices. Both buffers are uploaded; the caller owns them.
void fillMeshBuffers(const MeshData& mesh, float scale, const platform::VertexStructure& structure,
                     platform::VertexBuffer*& vertexBuffer, platform::IndexBuffer*& indexBuffer);

// A mesh read from its file, uploaded with positions scaled, and its texture: what mesh
// objects, triggers and the ant meshes draw. Reads the mesh, then the texture, then uploads;
// owns the buffers and the texture.
struct TexturedMesh {
  TexturedMesh(const char* meshPath, const char* texturePath, float scale,
               const platform::VertexStructure& structure);
  ~TexturedMesh();
  TexturedMesh(const TexturedMesh&) = delete;
  TexturedMesh& operator=(const TexturedMesh&) = delete;

  platform::VertexBuffer* vertexBuffer = nullptr;
  platform::IndexBuffer* indexBuffer = nullptr;
  MeshData meshData;
  platform::Texture* texture = nullptr;
};
