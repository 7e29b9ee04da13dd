// The scent view's ramp, the room's cells, and the key that cycles the view.
#include "app/scent_view.h"

#include <algorithm>
#include <cmath>

#include "scene/mesh_object.h"
#include "scene/scene.h"

namespace {

struct Stop {
  float value;
  float r, g, b;
};

// Between two stops, linear in the value.
ScentRgb between(const Stop& a, const Stop& b, float value) {
  // Needs b's value above a's, or this divides by zero. For 0.625 between the stops at 0.5 and
  // 0.75, t is 0.5 and the colour is (16, 135, 208), the 207.5 of blue rounded up.
  const float t = (value - a.value) / (b.value - a.value);
  auto channel = [t](float from, float to) { return static_cast<uint8_t>(std::lround(from + (to - from) * t)); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

constexpr Stop kRamp[] = {
    {0.0f, 8, 16, 64},     {0.5f, 32, 80, 255}, {0.75f, 0, 190, 160}, {1.0f, 255, 224, 0},
    {3.0f, 255, 128, 0},   {5.0f, 220, 0, 0},
};

}  // namespace

ScentRgb scentColor(float value) {
  if (value < 0.0f) return {128, 128, 128};
  if (!(value < 5.0f)) return {220, 0, 0};
  // Starting at 1 guarantees a stop below; the test for 5 above guarantees that the search ends at
  // the last stop at the latest.
  int stop = 1;
  while (value > kRamp[stop].value) ++stop;
  return between(kRamp[stop - 1], kRamp[stop], value);
}

CellBox roomCells(const Scene& scene) {
  const MeshObject* floor = scene.roomPieces[0];
  const MeshObject* ceiling = nullptr;
  // The list ends with a null pointer and its last piece is taken as the ceiling. An empty list
  // leaves both pointers null, so the measures below apply.
  for (const MeshObject* const* piece = scene.roomPieces; *piece; ++piece) ceiling = *piece;
  // Without a room (test fixtures): the kitchen's own measures.
  float minX = -8.2f, maxX = 8.2f, minZ = -1.3f, maxZ = 14.7f, bottom = -1.0f, top = 10.0f;
  if (floor && floor->colliderCount > 0 && ceiling && ceiling->colliderCount > 0) {
    const Collider& f = floor->colliders[0];
    // The height runs from the floor's upper face to the ceiling's underside, so the slabs
    // themselves are left out.
    minX = f.min[0], maxX = f.max[0], minZ = f.min[2], maxZ = f.max[2], bottom = f.max[1];
    top = ceiling->colliders[0].min[1];
  }
  // Cell c has its centre at c - 50.
  auto first = [](float world) { return std::clamp(static_cast<int>(std::ceil(world + 50.0f)), 0, ScentField::kSize - 1); };
  auto last = [](float world) { return std::clamp(static_cast<int>(std::floor(world + 50.0f)), 0, ScentField::kSize - 1); };
  // Only cells whose centres lie inside count, both ends included: x from -8.2 to 8.2 gives
  // ceil(41.8) = 42 to floor(58.2) = 58, 17 columns, and z from -1.3 to 14.7 gives 49 to 64, 16
  // rows.
  return {first(minX), first(bottom), first(minZ), last(maxX), last(top), last(maxZ)};
}

float columnScent(const ScentField& field, int x, int z, int y0, int y1) {
  const float* cells = field.cells.data();
  // x varies fastest, then y, then z, so cells of one column lie kSize apart.
  const int base = z * ScentField::kSize * ScentField::kSize + x;
  float strongest = cells[base + y0 * ScentField::kSize];
  for (int y = y0 + 1; y <= y1; ++y) strongest = std::max(strongest, cells[base + y * ScentField::kSize]);
  return strongest;
}

void cycleScentView(ScentView& view) {
  if (view.map) view.map->framesToRefresh = 0;
  if (view.cloud) view.cloud->framesToRefresh = 0;
  switch (view.mode) {
    case ScentMode::Off: view.mode = ScentMode::Map; break;
    case ScentMode::Map: view.mode = ScentMode::Cloud; break;
    case ScentMode::Cloud: view.mode = ScentMode::Off; break;
  }
}

ScentView::~ScentView() {
  if (map) {
    delete map->texture;
    delete map->legend;
    delete map;
  }
  if (cloud) {
    platform::destroyPipeline(cloud->pipeline);
    delete cloud->cube;
    delete cloud->cubeIndices;
    delete cloud->instances;
    delete cloud;
  }
}
