// Triangle meshes with one vertex per face corner set (position, uv, normal), as the game's reader
// keeps one vertex per "v" line: faces that differ in uv or normal never share a vertex.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry.h"

// Texture rectangle in OBJ uv space (v grows upwards, v = 1 is the image's top row).
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// One rectangle per box face, in the order -x, +x, -y, +y, -z, +z.
struct FaceUvs {
  std::array<UvRect, 6> face;
  FaceUvs() = default;
  FaceUvs(UvRect all) { face.fill(all); }
  FaceUvs& set(int f, UvRect r) { face[f] = r; return *this; }
  FaceUvs& sides(UvRect r) { face[0] = face[1] = face[4] = face[5] = r; return *this; }
};
enum Face { NegX = 0, PosX = 1, NegY = 2, PosY = 3, NegZ = 4, PosZ = 5 };

struct Vertex {
  Vec3 p;
  float u = 0, v = 0;
  Vec3 n;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::array<uint32_t, 3>> triangles;

  uint32_t add(Vec3 p, float u, float v, Vec3 n) {
    vertices.push_back({p, u, v, n});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void tri(uint32_t a, uint32_t b, uint32_t c) { triangles.push_back({a, b, c}); }
  Box bounds() const;
  Box boundsFrom(size_t firstVertex) const;
  void append(const Mesh& other);
  // Turns the vertices from firstVertex on (positions and normals).
  void turn(const Turn& t, size_t firstVertex = 0);
  // Sorts the triangles nearest-first for a viewer far off along `towardViewer`. Nothing is
  // culled, so every hidden face is drawn too; drawn after the faces that hide it, it fails the
  // depth test before the software renderer shades it.
  void orderNearestFirst(Vec3 towardViewer);
  // Drops the faces that lie in the mesh's outermost plane on `side` and look out of it: the back
  // of a unit against a wall, the bottom of one standing on the floor. The faces round them still
  // reach that plane, so the bounds do not change.
  void dropFacesOn(Vec3 side);
};

// Where the player sees a piece from, in its own coordinates: from the room and from above for
// the units along the walls, from above for what stands free, from below for the lamp.
Vec3 seenFromFrontAndAbove(Vec3 front);
inline constexpr Vec3 kSeenFromAbove{0, 1, 0};
inline constexpr Vec3 kSeenFromBelow{0, -1, 0};

// Quad from its bottom-left corner and two edges; image right along `right`, image up along `up`.
void addQuad(Mesh& m, Vec3 corner, Vec3 right, Vec3 up, UvRect uv);
// Box with outward normals. Each face's image is upright (world up, or +z on top and bottom faces)
// and reads left to right for a viewer in front of it.
void addBox(Mesh& m, Box b, const FaceUvs& uvs);
// Frustum along +y from `base` (bottom centre): radii r0 at the bottom, r1 at the top. The side
// wraps once around `side`; caps (if given) are mapped as discs filling their rectangles.
void addFrustum(Mesh& m, Vec3 base, float r0, float r1, float height, int segments, UvRect side,
                const UvRect* bottomCap, const UvRect* topCap);
inline void addCylinder(Mesh& m, Vec3 base, float r, float height, int segments, UvRect side, const UvRect* bottomCap,
                        const UvRect* topCap) {
  addFrustum(m, base, r, r, height, segments, side, bottomCap, topCap);
}
// Disc facing +y (or -y when `down`), uv as a disc filling `uv`.
void addDisc(Mesh& m, Vec3 centre, float r, int segments, UvRect uv, bool down = false);
// Low sphere around `centre`, uv wrapping `uv`.
void addSphere(Mesh& m, Vec3 centre, float r, int segments, int rings, UvRect uv);
