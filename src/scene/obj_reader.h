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
#include <cstdint>
#include <span>

#include "platform/graphics.h"
#include "scene/mesh_data.h"

MeshData loadMeshData(std::span<const uint8_t> text);
// A missing file ends the program with "Could not open file %s.".
MeshData loadMeshData(const char* path);

// Widens (min, max) by the vertices of the group that starts at byte `cursor` (a group ends
// with an "s" line) and moves `cursor` past it; -1 once the text is used up. The fourth
// components are left alone.
void readColliderBox(std::span<const uint8_t> text, float min[4], float max[4], int& cursor);
// Reads the file again on every call; a missing file is fatal as above.
void readColliderBox(const char* path, float min[4], float max[4], int& cursor);

// GPU copies of a mesh: vertices (s*x, s*y, s*z, u, 1 - v, nx, ny, nz) in `structure`, which
// holds these 8 floats, and the 32-bit indices. Both buffers are uploaded; the caller owns them.
void fillMeshBuffers(const MeshData& mesh, float scale, const platform::VertexStructure& structure,
                     platform::VertexBuffer*& vertexBuffer, platform::IndexBuffer*& indexBuffer);
