#pragma once
#include <vector>

#include "platform/random.h"
#include "render/math.h"

struct ScentCell {
  int x = 0, y = 0, z = 0;
  bool operator==(const ScentCell&) const = default;
};

// 100 x 100 x 100 cells of one world unit over the kitchen, x fastest in storage. Cells outside
// the grid read 0 and ignore writes.
class ScentField {
 public:
  static constexpr int kSize = 100;
  // The index of the cell centred on world coordinate 0, on every axis: cell c is centred on
  // c - kOrigin.
  static constexpr int kOrigin = 50;
  static constexpr int kCellCount = kSize * kSize * kSize;

  // Where cell (x, y, z) is stored in `cells`, and the cell stored at an index.
  static constexpr int storageIndex(int x, int y, int z) { return (z * kSize + y) * kSize + x; }
  static constexpr ScentCell cellAt(int index) { return {index % kSize, index / kSize % kSize, index / (kSize * kSize)}; }
  // On any axis: the world coordinate of cell c's centre, and the first cell whose centre lies
  // at or above a world coordinate and the last at or below it, both clamped to the grid.
  static constexpr float centre(int c) { return static_cast<float>(c - kOrigin); }
  static int firstCellFrom(float world);
  static int lastCellUpTo(float world);
  static Vec3 centreOf(ScentCell cell) { return {centre(cell.x), centre(cell.y), centre(cell.z)}; }

  // One raw draw per cell in storage order: (r mod 101) / 200.
  void fill(platform::Random& random);

  std::vector<float> cells;
};

ScentCell scentCell(Vec3 position);  // any position is safe: far or NaN maps outside the grid
float scentAt(const ScentField& field, ScentCell cell);
void raiseScent(ScentField& field, Vec3 position);  // +5 over the 11^3 cells around position
void lowerScent(ScentField& field, Vec3 position);  // -5 over the same cells
void depositTrail(ScentField& field, ScentCell cell);  // min(old + 0.2, 1.0)
