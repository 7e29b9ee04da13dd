// Small vector and box maths for the asset generator (kept apart from the game's own maths so the
// tool builds without the game).
#pragma once

#include <algorithm>
#include <cmath>

struct V3 {
  float x = 0, y = 0, z = 0;
};

inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float len(V3 a) { return std::sqrt(dot(a, a)); }
inline V3 normalised(V3 a) { return a * (1.0f / len(a)); }
inline V3 vmin(V3 a, V3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
inline V3 vmax(V3 a, V3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

// Axis-aligned box, corners given as min and max.
struct Box {
  V3 lo, hi;
  V3 size() const { return hi - lo; }
  V3 centre() const { return (lo + hi) * 0.5f; }
};

inline Box box(float x0, float y0, float z0, float x1, float y1, float z1) { return {{x0, y0, z0}, {x1, y1, z1}}; }
inline Box emptyBox() { return {{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}}; }
inline Box unite(Box a, Box b) { return {vmin(a.lo, b.lo), vmax(a.hi, b.hi)}; }

// Rigid turn about one axis through a pivot; follows the game's convention R_y(a)(0,0,1) = (sin a, 0, cos a).
struct Turn {
  char axis = 'y';
  float angle = 0;
  V3 pivot;
  V3 applyDir(V3 d) const {
    const float c = std::cos(angle), s = std::sin(angle);
    switch (axis) {
      case 'x': return {d.x, c * d.y - s * d.z, s * d.y + c * d.z};
      case 'y': return {c * d.x + s * d.z, d.y, -s * d.x + c * d.z};
      default: return {c * d.x - s * d.y, s * d.x + c * d.y, d.z};
    }
  }
  V3 applyPoint(V3 p) const { return applyDir(p - pivot) + pivot; }
};
