#pragma once
#include "render/math.h"

// An axis-aligned box; once moved into world space it never moves again.
struct Collider {
  float min[4] = {0, 0, 0, 1};
  float max[4] = {0, 0, 0, 1};
  Mat4 transform;  // the matrix of the last transformBox; zero before the first
};

inline bool boxContains(const Collider& box, Vec3 p) {  // bounds included
  return box.min[0] <= p.x && p.x <= box.max[0] && box.min[1] <= p.y && p.y <= box.max[1] &&
         box.min[2] <= p.z && p.z <= box.max[2];
}

void transformBox(Collider& box, const Mat4& m);
// Slab test; t and normal are produced even on a miss. A ray starting inside hits at t < 0.
bool rayHitsBox(const Collider& box, Vec3 origin, Vec3 direction, float& t, Vec3& normal);
Vec3 boxFaceNormal(const Collider& box, Vec3 p);
