// Boxes and turns for the asset generator, on the game's own vectors and matrices.
#pragma once

#include <algorithm>

#include "render/math.h"

inline Vec3 normalised(Vec3 a) { return a * (1.0f / length(a)); }
inline Vec3 vmin(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
inline Vec3 vmax(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

// Axis-aligned box, corners given as min and max.
struct Box {
  Vec3 lo, hi;
  Vec3 size() const { return hi - lo; }
  Vec3 centre() const { return (lo + hi) * 0.5f; }
};

inline Box box(float x0, float y0, float z0, float x1, float y1, float z1) { return {{x0, y0, z0}, {x1, y1, z1}}; }
inline Box emptyBox() { return {{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}}; }
inline Box unite(Box a, Box b) { return {vmin(a.lo, b.lo), vmax(a.hi, b.hi)}; }

// Rigid turn about a pivot, by one of the game's rotation matrices (Mat4::rotationX and the others).
struct Turn {
  Mat4 rotation;
  Vec3 pivot;
  Vec3 applyDir(Vec3 d) const { return transformPoint(rotation, d); }  // a rotation moves no origin
  Vec3 applyPoint(Vec3 p) const { return applyDir(p - pivot) + pivot; }
};
