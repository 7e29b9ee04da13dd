#pragma once
// The OBJ subset the game's meshes are written in: "v", "vt", "vn" and "f" lines (triangles and
// quads), everything else ignored. Tokens are split at spaces only; a carriage return stays in
// the last token, where number conversion stops, so CR LF files read like LF files.
//
// Malformed lines never reach outside the arrays:
//  - a missing or non-numeric value reads as 0;
//  - a face with fewer than three corners, or with any position number out of range (zero,
//    negative, past the last "v" line), adds no triangle;
//  - a texture-coordinate or normal number out of range is ignored for that corner, as if the
//    corner had none (so "p//n" assigns nothing).
//
// Memory stays a small multiple of what the text holds: a keyword without values ("v", "f" alone)
// is no line of its kind and reserves nothing, and a face counts only when its corners name
// positions (numbers from 1), so at most 8 floats a 4-byte "v 1" line and 6 indices a 10-byte
// quad. Files larger than kMaxMeshFileBytes are not given to the reader.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace formats {

constexpr size_t kMaxMeshFileBytes = 8 << 20;  // the kitchen's largest mesh is some 60 KB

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

MeshData loadMeshData(std::span<const uint8_t> text);

// Widens (min, max) by the vertices of the group that starts at byte `cursor` (a group ends
// with an "s" line) and moves `cursor` past it; -1 once the text is used up. The fourth
// components are left alone.
void readColliderBox(std::span<const uint8_t> text, float min[4], float max[4], int& cursor);

}  // namespace formats
