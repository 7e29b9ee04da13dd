/*
 * Builds indexed triangle meshes out of boxes, frustums, discs and spheres, and reworks them as a
 * whole. The shape functions append vertices and then triangles that refer to them by index, so a
 * vertex count taken beforehand marks where a part begins, and boundsFrom and turn can work from
 * there on. Sorting and dropping faces touch only the triangle list, which leaves those marks and
 * the bounds as they were. Faces are dropped against the extent of the whole mesh, so that step
 * belongs after the parts have been added.
 */
#include "mesh.h"

#include <algorithm>
#include <cmath>

Box Mesh::bounds() const { return boundsFrom(0); }

// With no vertices from firstVertex on, the result is the inverted emptyBox, whose lo lies above
// its hi; uniting it with a real box gives that box.
Box Mesh::boundsFrom(size_t firstVertex) const {
  Box b = emptyBox();
  for (size_t i = firstVertex; i < vertices.size(); ++i) b = unite(b, {vertices[i].p, vertices[i].p});
  return b;
}

void Mesh::orderNearestFirst(Vec3 towardViewer) {
  // The sum of the corners stands for the centroid; the order is all that matters.
  const auto nearness = [&](const std::array<uint32_t, 3>& t) {
    return dot(vertices[t[0]].p + vertices[t[1]].p + vertices[t[2]].p, towardViewer);
  };
  // Stable, so triangles at equal depth keep the order in which they were added.
  std::stable_sort(triangles.begin(), triangles.end(),
                   [&](const auto& a, const auto& b) { return nearness(a) > nearness(b); });
}

// Removes the triangles lying flat on the mesh's outermost plane towards side. The side must have
// unit length, because the tests compare plain dot products with a distance and with 0.99. Both
// tests are needed: position alone would also take thin triangles that lie within the tolerance
// but face elsewhere.
void Mesh::dropFacesOn(Vec3 side) {
  float outermost = -1e30f;
  for (const Vertex& v : vertices) outermost = std::max(outermost, dot(v.p, side));
  const auto onSide = [&](const std::array<uint32_t, 3>& t) {
    for (uint32_t i : t)
      if (dot(vertices[i].p, side) < outermost - 1e-4f || dot(vertices[i].n, side) < 0.99f) return false;
    return true;
  };
  std::erase_if(triangles, onSide);
}

// Front must be a horizontal unit vector for the usual tilt: {1, 0, 0} becomes {0.8, 0.6, 0},
// since the length before scaling is 1.25.
Vec3 seenFromFrontAndAbove(Vec3 front) { return normalised(front + Vec3{0, 0.75f, 0}); }

void Mesh::append(const Mesh& other) {
  // Taken before the insert, since the other mesh's indices count from its own first vertex. The
  // other mesh must not be this one, as a vector cannot insert its own range.
  const uint32_t base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const auto& t : other.triangles) tri(t[0] + base, t[1] + base, t[2] + base);
}

void Mesh::turn(const Turn& t, size_t firstVertex) {
  for (size_t i = firstVertex; i < vertices.size(); ++i) {
    vertices[i].p = t.applyPoint(vertices[i].p);
    // Normals turn without the pivot, which would shift them as if they were positions.
    vertices[i].n = t.applyDir(vertices[i].n);
  }
}

void addQuad(Mesh& m, Vec3 corner, Vec3 right, Vec3 up, UvRect uv) {
  // Right and up must not be zero or parallel, or there is no normal to scale to unit length.
  const Vec3 n = normalised(cross(right, up));
  const uint32_t a = m.add(corner, uv.u0, uv.v0, n);
  const uint32_t b = m.add(corner + right, uv.u1, uv.v0, n);
  const uint32_t c = m.add(corner + right + up, uv.u1, uv.v1, n);
  const uint32_t d = m.add(corner + up, uv.u0, uv.v1, n);
  m.tri(a, b, c);
  m.tri(c, d, a);
}

void addBox(Mesh& m, Box b, const FaceUvs& uvs) {
  // The order must match the Face values, because f picks the normal, the texture direction and
  // the uv rectangle alike. Each face has its own four corners, so normals stay flat and edges
  // sharp.
  const Vec3 normals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
  const Vec3 c = b.centre();
  const Vec3 h = b.size() * 0.5f;
  for (int f = 0; f < 6; ++f) {
    const Vec3 n = normals[f];
    const Vec3 texUp = (f == NegY || f == PosY) ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    // The game's view puts screen right at normal x up for a viewer facing the face.
    const Vec3 right = cross(n, texUp);
    // Right and texUp lie along axes, so this keeps one half extent with its sign. On the +z face
    // right is -x, and the corner with u0 sits at the box's high x.
    const Vec3 hr{right.x * h.x, right.y * h.y, right.z * h.z};
    const Vec3 hu{texUp.x * h.x, texUp.y * h.y, texUp.z * h.z};
    const Vec3 fc{c.x + n.x * h.x, c.y + n.y * h.y, c.z + n.z * h.z};
    const Vec3 corner = fc - hr - hu;
    // Quads are wound so that right x up is the outward normal.
    const Vec3 rr = hr * 2.0f, uu = hu * 2.0f;
    if (dot(cross(rr, uu), n) > 0) {
      addQuad(m, corner, rr, uu, uvs.face[f]);
    } else {
      // Same corners and uvs, opposite winding; the stored normal stays outward.
      const UvRect& uv = uvs.face[f];
      // On the +z face right x up is -z, so addQuad would store an inward normal. Going a, cc, bb
      // makes the winding agree with n instead.
      const uint32_t a = m.add(corner, uv.u0, uv.v0, n);
      const uint32_t bb = m.add(corner + rr, uv.u1, uv.v0, n);
      const uint32_t cc = m.add(corner + rr + uu, uv.u1, uv.v1, n);
      const uint32_t d = m.add(corner + uu, uv.u0, uv.v1, n);
      m.tri(a, cc, bb);
      m.tri(cc, a, d);
    }
  }
}

void addFrustum(Mesh& m, Vec3 base, float r0, float r1, float height, int segments, UvRect side,
                const UvRect* bottomCap, const UvRect* topCap) {
  // The normal is perpendicular to the sloping side: radii 0.85 and 0.12 over a height of 0.55
  // give about 1.33, so it leans upwards. Height must not be zero.
  const float slope = (r0 - r1) / height;  // outward lean of the side normal
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
    const Vec3 d0{std::sin(a0), 0, std::cos(a0)}, d1{std::sin(a1), 0, std::cos(a1)};
    const Vec3 n0 = normalised({d0.x, slope, d0.z}), n1 = normalised({d1.x, slope, d1.z});
    const float u0 = side.u0 + (side.u1 - side.u0) * i / segments;
    const float u1 = side.u0 + (side.u1 - side.u0) * (i + 1) / segments;
    const uint32_t a = m.add(base + d0 * r0, u0, side.v0, n0);
    const uint32_t b = m.add(base + d1 * r0, u1, side.v0, n1);
    const uint32_t c = m.add(base + d1 * r1 + Vec3{0, height, 0}, u1, side.v1, n1);
    const uint32_t d = m.add(base + d0 * r1 + Vec3{0, height, 0}, u0, side.v1, n0);
    m.tri(a, b, c);
    m.tri(c, d, a);
  }
  // A null cap leaves that end open, and a zero radius has no area to cover.
  if (bottomCap && r0 > 0) addDisc(m, base, r0, segments, *bottomCap, true);
  if (topCap && r1 > 0) addDisc(m, base + Vec3{0, height, 0}, r1, segments, *topCap, false);
}

void addDisc(Mesh& m, Vec3 centre, float r, int segments, UvRect uv, bool down) {
  const Vec3 n{0, down ? -1.0f : 1.0f, 0};
  // The disc takes the ellipse inscribed in the uv rectangle, so the rectangle's corners are never
  // shown.
  const float cu = (uv.u0 + uv.u1) * 0.5f, cv = (uv.v0 + uv.v1) * 0.5f;
  const float hu = (uv.u1 - uv.u0) * 0.5f, hv = (uv.v1 - uv.v0) * 0.5f;
  const uint32_t mid = m.add(centre, cu, cv, n);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
    // Image x along +x, image up along +z, as on a box's top face.
    const uint32_t p = m.add(centre + Vec3{std::sin(a0) * r, 0, std::cos(a0) * r}, cu + std::sin(a0) * hu,
                             cv + std::cos(a0) * hv, n);
    const uint32_t q = m.add(centre + Vec3{std::sin(a1) * r, 0, std::cos(a1) * r}, cu + std::sin(a1) * hu,
                             cv + std::cos(a1) * hv, n);
    if (down) m.tri(mid, p, q); else m.tri(mid, q, p);
  }
}

// Lays out a grid of rings + 1 rows by segments + 1 columns. The last column repeats the first
// one's positions with u at the other end, so the texture does not run backwards across the seam.
void addSphere(Mesh& m, Vec3 centre, float r, int segments, int rings, UvRect uv) {
  const uint32_t first = static_cast<uint32_t>(m.vertices.size());
  for (int j = 0; j <= rings; ++j) {
    const float t = kPi * j / rings;  // from the top pole down
    for (int i = 0; i <= segments; ++i) {
      const float a = 2 * kPi * i / segments;
      const Vec3 n{std::sin(t) * std::sin(a), std::cos(t), std::sin(t) * std::cos(a)};
      m.add(centre + n * r, uv.u0 + (uv.u1 - uv.u0) * i / segments, uv.v1 - (uv.v1 - uv.v0) * j / rings, n);
    }
  }
  const uint32_t row = segments + 1;
  for (int j = 0; j < rings; ++j) {
    for (int i = 0; i < segments; ++i) {
      const uint32_t a = first + j * row + i, b = a + 1, c = a + row + 1, d = a + row;
      // At the poles a whole row shares one point, so one triangle of each cell would have no area
      // and is left out. With 12 segments and 8 rings, 168 triangles remain of 192.
      if (j > 0) m.tri(a, c, b);
      if (j < rings - 1) m.tri(a, d, c);
    }
  }
}
