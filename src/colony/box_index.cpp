/*
 * Gathers the scene's boxes into flat lists and sorts them into grids that answer point queries.
 * refresh collects the lists anew, compares them with those of the last build and rebuilds only
 * the grid whose list changed. build drops boxes no point can be in, sets infinite ones apart and
 * enters the rest in every cell they overlap, so a query reads a single cell besides the infinite
 * boxes. Queries see the scene as of the last refresh, except for `closed`, which is read live.
 */
#include "colony/box_index.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "scene/mesh_object.h"
#include "scene/world_object.h"

namespace {

constexpr float kCellEdge = 0.5f;  // about the size of the smaller furniture parts
constexpr int kMaxCellsPerAxis = 64;

bool containsNothing(const IndexedBox& box) {  // NaN or inverted bounds: no point passes
  for (int a = 0; a < 3; ++a)
    if (!(box.min[a] <= box.max[a])) return true;
  return false;
}

bool bounded(const IndexedBox& box) {
  for (int a = 0; a < 3; ++a)
    if (!std::isfinite(box.min[a]) || !std::isfinite(box.max[a])) return false;
  return true;
}

void addMeshObject(std::vector<IndexedBox>& boxes, const MeshObject* object) {
  if (!object) return;
  for (int i = 0; i < object->colliderCount; ++i) {
    const Collider& c = object->colliders[i];
    boxes.push_back({{c.min[0], c.min[1], c.min[2]}, {c.max[0], c.max[1], c.max[2]}, 0});
  }
}

}  // namespace

void BoxGrid::build(const std::vector<IndexedBox>& boxes) {
  *this = BoxGrid{};
  for (const IndexedBox& box : boxes) {
    // NaN bounds are dropped here, so only true infinities reach unbounded_.
    if (containsNothing(box)) continue;
    (bounded(box) ? boxes_ : unbounded_).push_back(box);
  }
  if (boxes_.empty()) return;

  for (int a = 0; a < 3; ++a) {
    lo_[a] = boxes_[0].min[a];
    hi_[a] = boxes_[0].max[a];
    for (const IndexedBox& box : boxes_) {
      lo_[a] = std::min(lo_[a], box.min[a]);
      hi_[a] = std::max(hi_[a], box.max[a]);
    }
    // In double, as the difference of two huge floats could overflow to infinity.
    const double extent = static_cast<double>(hi_[a]) - static_cast<double>(lo_[a]);
    // An extent of 3.25 gives 6.5, hence 7 cells; a flat axis gives 0, raised to 1; 40 gives 80,
    // cut to 64 wider cells.
    const double cells = std::ceil(extent / kCellEdge);
    n_[a] = static_cast<int>(std::clamp(cells, 1.0, static_cast<double>(kMaxCellsPerAxis)));
    // A finite scale keeps cellOf away from NaN; one cell needs no scale at all.
    scale_[a] = n_[a] > 1 ? static_cast<float>(n_[a] / extent) : 0.0f;
  }

  // Two passes: count the boxes of each cell, then place them.
  const int cellCount = n_[0] * n_[1] * n_[2];
  cellStart_.assign(static_cast<size_t>(cellCount) + 1, 0);
  auto forEachCell = [&](const IndexedBox& box, auto visit) {
    for (int z = cellOf(2, box.min[2]); z <= cellOf(2, box.max[2]); ++z)
      for (int y = cellOf(1, box.min[1]); y <= cellOf(1, box.max[1]); ++y)
        for (int x = cellOf(0, box.min[0]); x <= cellOf(0, box.max[0]); ++x) visit((z * n_[1] + y) * n_[0] + x);
  };
  for (const IndexedBox& box : boxes_) forEachCell(box, [&](int cell) { ++cellStart_[cell + 1]; });
  // Turns counts into starts: counts 2, 0, 3 stand as 0, 2, 0, 3 and become 0, 2, 2, 5, so cell 2
  // owns entries 2 to 4.
  for (int c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
  cellBoxes_.resize(cellStart_[cellCount]);
  // A moving write position per cell; cellStart_ itself must stay intact for the queries.
  std::vector<uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
  for (uint32_t i = 0; i < boxes_.size(); ++i) forEachCell(boxes_[i], [&](int cell) { cellBoxes_[next[cell]++] = i; });
}

void BoxIndex::refresh(const Scene& scene) {
  seenColliders_.clear();
  seenTriggers_.clear();
  seenOwners_.clear();
  for (WorldObject* const* slot = scene.worldObjects; *slot; ++slot) {
    const WorldObject& object = **slot;
    addMeshObject(seenColliders_, object.body);
    addMeshObject(seenColliders_, object.closedPart);
    if (object.trigger && object.trigger->hasBox) {
      const Collider& c = object.trigger->box;
      // The owner is the index that the push_back into seenOwners_ is about to fill.
      seenTriggers_.push_back({{c.min[0], c.min[1], c.min[2]},
                               {c.max[0], c.max[1], c.max[2]},
                               static_cast<int>(seenOwners_.size())});
      seenOwners_.push_back(&object);
    }
  }
  for (MeshObject* const* piece = scene.roomPieces; *piece; ++piece) addMeshObject(seenColliders_, *piece);

  // Compared bit for bit, so a box that moved by any amount counts as a change.
  auto same = [](const std::vector<IndexedBox>& a, const std::vector<IndexedBox>& b) {
    // With ==, a NaN bound would differ from itself and force a rebuild on each refresh.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const IndexedBox& x, const IndexedBox& y) {
             return std::memcmp(&x, &y, sizeof x) == 0;
           });
  };
  if (built_ && same(seenColliders_, colliderBoxes_) && same(seenTriggers_, triggerBoxes_) &&
      seenOwners_ == triggerOwners_)
    return;
  if (!built_ || !same(seenColliders_, colliderBoxes_)) colliders_.build(seenColliders_);
  if (!built_ || !same(seenTriggers_, triggerBoxes_)) triggers_.build(seenTriggers_);
  // Swapped only after the builds, whose conditions still need the old lists; the old buffers
  // become the next refresh's scratch.
  colliderBoxes_.swap(seenColliders_);
  triggerBoxes_.swap(seenTriggers_);
  triggerOwners_.swap(seenOwners_);
  built_ = true;
}

bool BoxIndex::inClosedTrigger(Vec3 p) const {
  return triggers_.any(p, [this](const IndexedBox& box) { return triggerOwners_[box.owner]->closed; });
}
