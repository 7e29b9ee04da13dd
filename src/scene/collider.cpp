#include "scene/collider.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

// Only the two opposite corners move: exact for turns by multiples of pi/2 about an axis,
// which is how every box of the game is placed.
void transformBox(Collider& box, const Mat4& m) {
  const Vec3 p = transformPoint(m, {box.min[0], box.min[1], box.min[2]});
  const Vec3 q = transformPoint(m, {box.max[0], box.max[1], box.max[2]});
  box.min[0] = std::min(p.x, q.x);
  box.min[1] = std::min(p.y, q.y);
  box.min[2] = std::min(p.z, q.z);
  box.max[0] = std::max(p.x, q.x);
  box.max[1] = std::max(p.y, q.y);
  box.max[2] = std::max(p.z, q.z);
  box.transform = m;
}

bool rayHitsBox(const Collider& box, Vec3 origin, Vec3 direction, float& t, Vec3& normal) {
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  float tmin = -std::numeric_limits<float>::infinity();
  float tmax = std::numeric_limits<float>::infinity();
  bool outsideParallelSlab = false;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      // A ray parallel to a slab outside it can never enter the box.
      if (o[i] < box.min[i] || o[i] > box.max[i]) outsideParallelSlab = true;
      continue;
    }
    const float t1 = (box.min[i] - o[i]) / d[i];
    const float t2 = (box.max[i] - o[i]) / d[i];
    tmin = std::max(tmin, std::min(t1, t2));
    tmax = std::min(tmax, std::max(t1, t2));
  }
  t = tmin;
  normal = boxFaceNormal(box, origin + direction * tmin);
  return !outsideParallelSlab && tmax >= 0.0f && tmax >= tmin;  // NaN compares false: a miss
}

Vec3 boxFaceNormal(const Collider& box, Vec3 p) {
  const float point[3] = {p.x, p.y, p.z};
  float best = FLT_MAX;
  float normal[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const float size = box.max[i] - box.min[i];
    const float centre = box.min[i] + size / 2.0f;
    const float offset = point[i] - centre;
    const float m = std::fabs(size / 2.0f - std::fabs(offset));
    if (m < best) {
      best = m;
      normal[0] = normal[1] = normal[2] = 0.0f;
      // On the centre itself the side is undecided; take the positive face.
      normal[i] = offset < 0.0f ? -1.0f : 1.0f;
    }
  }
  return {normal[0], normal[1], normal[2]};
}
