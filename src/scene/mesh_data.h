#pragma once
#include <vector>

// One parsed OBJ mesh: one vertex per "v" line, indices straight into those vertices.
struct MeshData {
  int triangleCount = 0;
  int vertexCount = 0;
  int texCoordCount = 0;
  int normalCount = 0;
  std::vector<float> vertices;   // vertexCount x (x, y, z, u, v, nx, ny, nz)
  std::vector<int> indices;      // 3 x triangleCount, 0-based
  std::vector<float> texCoords;  // texCoordCount x (u, v)
  std::vector<float> normals;    // normalCount x (x, y, z)
};
