#include "colony/scent_field.h"

#include <algorithm>
#include <cmath>

namespace {

// Indices beyond this are far outside the grid; clamping there keeps the float-to-int
// conversion defined and leaves room for the +-5 of a pizza block without overflow.
constexpr float kFarIndex = 1073741824.0f;  // 2^30

int nearestCell(float p) {
  // Two additions in this order, single precision.
  const float f = std::floor((p + static_cast<float>(ScentField::kOrigin)) + 0.5f);
  if (!(f > -kFarIndex)) return -static_cast<int>(kFarIndex);  // also NaN and -inf
  if (f > kFarIndex) return static_cast<int>(kFarIndex);
  return static_cast<int>(f);
}

// A whole cell index held in a float, clamped to the grid; NaN gives the first cell.
int gridCell(float index) {
  if (!(index > 0.0f)) return 0;
  return index < ScentField::kSize - 1 ? static_cast<int>(index) : ScentField::kSize - 1;
}

bool inside(int i) { return i >= 0 && i < ScentField::kSize; }

// Adds amount to the 11 x 11 x 11 cells around p; cells outside the grid are skipped, never
// wrapped into a neighbouring row.
void addBlock(ScentField& field, Vec3 p, float amount) {
  const ScentCell c = scentCell(p);
  const int last = ScentField::kSize - 1;
  const int x0 = std::max(c.x - 5, 0), x1 = std::min(c.x + 5, last);
  const int y0 = std::max(c.y - 5, 0), y1 = std::min(c.y + 5, last);
  const int z0 = std::max(c.z - 5, 0), z1 = std::min(c.z + 5, last);
  for (int z = z0; z <= z1; ++z)
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) field.cells[ScentField::storageIndex(x, y, z)] += amount;
}

}  // namespace

int ScentField::firstCellFrom(float world) { return gridCell(std::ceil(world + static_cast<float>(kOrigin))); }
int ScentField::lastCellUpTo(float world) { return gridCell(std::floor(world + static_cast<float>(kOrigin))); }

void ScentField::fill(platform::Random& random) {
  cells.assign(kCellCount, 0.0f);
  for (float& cell : cells) cell = static_cast<float>(random.get() % 101u) / 200.0f;
}

ScentCell scentCell(Vec3 position) {
  return {nearestCell(position.x), nearestCell(position.y), nearestCell(position.z)};
}

float scentAt(const ScentField& field, ScentCell cell) {
  if (!inside(cell.x) || !inside(cell.y) || !inside(cell.z)) return 0.0f;
  return field.cells[ScentField::storageIndex(cell.x, cell.y, cell.z)];
}

void raiseScent(ScentField& field, Vec3 position) { addBlock(field, position, 5.0f); }
void lowerScent(ScentField& field, Vec3 position) { addBlock(field, position, -5.0f); }

void depositTrail(ScentField& field, ScentCell cell) {
  if (!inside(cell.x) || !inside(cell.y) || !inside(cell.z)) return;
  float& value = field.cells[ScentField::storageIndex(cell.x, cell.y, cell.z)];
  value = std::min(value + 0.2f, 1.0f);  // the cap applies to the result
}
