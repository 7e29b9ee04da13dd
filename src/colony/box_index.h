#pragma once
// The boxes the ants probe, sorted into uniform grids, so that a point meets only the few boxes
// around it instead of every box of the kitchen. A query gives exactly the answer of testing every
// box in turn: the point is compared with the very same box bounds, bounds included, and a box
// that could contain the point is never left out of its cell.
#include <cstdint>
#include <vector>

#include "render/math.h"
#include "scene/scene.h"

struct WorldObject;

struct IndexedBox {
  float min[3];
  float max[3];
  int owner;  // BoxIndex: the trigger's object; unused for colliders
  bool operator==(const IndexedBox&) const = default;
};

class BoxGrid {
 public:
  void build(const std::vector<IndexedBox>& boxes);

  // True when a box contains p and accept(box) holds.
  template <class Accept>
  bool any(Vec3 p, Accept accept) const {
    for (const IndexedBox& box : unbounded_)
      if (contains(box, p) && accept(box)) return true;
    // Outside every bounded box, and NaN fails here too.
    if (!(p.x >= lo_[0] && p.x <= hi_[0] && p.y >= lo_[1] && p.y <= hi_[1] && p.z >= lo_[2] && p.z <= hi_[2]))
      return false;
    const int cell = (cellOf(2, p.z) * n_[1] + cellOf(1, p.y)) * n_[0] + cellOf(0, p.x);
    for (uint32_t i = cellStart_[cell], end = cellStart_[cell + 1]; i < end; ++i) {
      const IndexedBox& box = boxes_[cellBoxes_[i]];
      if (contains(box, p) && accept(box)) return true;
    }
    return false;
  }

 private:
  static bool contains(const IndexedBox& box, Vec3 p) {
    return box.min[0] <= p.x && p.x <= box.max[0] && box.min[1] <= p.y && p.y <= box.max[1] &&
           box.min[2] <= p.z && p.z <= box.max[2];
  }
  // Non-decreasing in v, so every point of a box falls in a cell between those of its corners.
  int cellOf(int axis, float v) const {
    const float t = (v - lo_[axis]) * scale_[axis];
    if (!(t >= 0.0f)) return 0;
    if (t >= static_cast<float>(n_[axis] - 1)) return n_[axis] - 1;
    return static_cast<int>(t);
  }

  float lo_[3] = {1, 1, 1};  // empty: no point passes the bounds test
  float hi_[3] = {0, 0, 0};
  float scale_[3] = {0, 0, 0};
  int n_[3] = {1, 1, 1};
  std::vector<IndexedBox> boxes_;
  std::vector<uint32_t> cellStart_;  // cell c holds cellBoxes_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<uint32_t> cellBoxes_;
  std::vector<IndexedBox> unbounded_;  // boxes reaching to infinity: tested for every point
};

// The colliders of every world object's body and closed part and of the room pieces, and the
// trigger boxes of the world objects. Pizzas come and go, so the lists are compared with the
// scene's before each colony update and the grids rebuilt when they differ; doors only change
// `closed`, which a trigger query reads from the object itself.
class BoxIndex {
 public:
  void refresh(const Scene& scene);
  bool touches(Vec3 p) const {
    return colliders_.any(p, [](const IndexedBox&) { return true; });
  }
  bool inClosedTrigger(Vec3 p) const;

 private:
  std::vector<IndexedBox> colliderBoxes_, triggerBoxes_;
  std::vector<const WorldObject*> triggerOwners_;
  std::vector<IndexedBox> seenColliders_, seenTriggers_;  // scratch of refresh
  std::vector<const WorldObject*> seenOwners_;
  BoxGrid colliders_, triggers_;
  bool built_ = false;
};
