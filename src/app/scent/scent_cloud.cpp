// The scent cloud's choice of cells, its instances and its draw.
#include "app/scent/scent_cloud.h"

#include <algorithm>

#include "app/game.h"
#include "app/scent/scent_color.h"
#include "colony/scent_field.h"
#include "render/pipelines.h"

namespace {

// Stronger first; equal values in storage order, so the selection never depends on the scan.
bool stronger(const CloudCell& a, const CloudCell& b) {
  return a.value > b.value || (a.value == b.value && a.index < b.index);
}

// Keeps the `keep` strongest cells; returns the weakest value kept.
float keepStrongest(std::vector<CloudCell>& cells, int keep) {
  std::nth_element(cells.begin(), cells.begin() + (keep - 1), cells.end(), stronger);
  const float weakest = cells[keep - 1].value;
  cells.resize(keep);
  return weakest;
}

// The three faces of a cube of half size kCloudCubeHalf on its +x, +y and +z sides, each with
// its own shade (the top brightest). The vertex program mirrors them, per cube, onto the sides
// that face the camera: a convex cube never shows more, and the software renderer never fills
// the three hidden faces.
void fillCube(platform::VertexBuffer& vertices, platform::IndexBuffer& indices) {
  struct Face {
    int axis;
    float shade;
  };
  constexpr Face kFaces[kCloudCubeFaces] = {{1, 1.0f}, {0, 0.85f}, {2, 0.7f}};
  constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  float* vertex = vertices.lock();
  uint32_t* index = indices.lock();
  uint32_t base = 0;
  for (const Face& face : kFaces) {
    const int u = (face.axis + 1) % 3, v = (face.axis + 2) % 3;
    for (const auto& corner : kCorners) {
      float p[3];
      p[face.axis] = kCloudCubeHalf;
      p[u] = corner[0] * kCloudCubeHalf;
      p[v] = corner[1] * kCloudCubeHalf;
      *vertex++ = p[0];
      *vertex++ = p[1];
      *vertex++ = p[2];
      *vertex++ = face.shade;
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) *index++ = base + i;
    base += 4;
  }
  vertices.unlock();
  indices.unlock();
}

}  // namespace

ScentCloud::ScentCloud(const Scene& scene)
    : cube(std::make_unique<platform::VertexBuffer>(4 * kCloudCubeFaces, makeCloudCubeStructure())),
      cubeIndices(std::make_unique<platform::IndexBuffer>(6 * kCloudCubeFaces)),
      instances(std::make_unique<platform::VertexBuffer>(kMaxCloudCells, makeCloudInstanceStructure(), true)) {
  // Room for seven times the cap beyond the kept cells: the scan partitions down to the
  // strongest only when the scratch is full, so that work stays a small part of one pass over
  // the cells, and the half megabyte is made once.
  cells.reserve(8 * kMaxCloudCells);
  fillCube(*cube, *cubeIndices);
  const CellBox room = roomCells(scene);
  if (room.empty()) return;  // no room, nothing to look at
  auto grow = [](int low, int high, int& outLow, int& outHigh) {
    outLow = std::max(0, low - kCloudReach);
    outHigh = std::min(ScentField::kSize - 1, high + kCloudReach);
  };
  grow(room.x0, room.x1, scan.x0, scan.x1);
  grow(room.y0, room.y1, scan.y0, scan.y1);
  grow(room.z0, room.z1, scan.z0, scan.z1);
}

int selectCloudCells(const ScentField& field, const CellBox& box, std::vector<CloudCell>& cells, int maxCells) {
  cells.clear();
  if (maxCells <= 0) return 0;
  const size_t room = cells.capacity();
  const float* values = field.cells.data();
  float floor = kCloudThreshold;  // a cell must be above it to count
  for (int z = box.z0; z <= box.z1; ++z) {
    for (int y = box.y0; y <= box.y1; ++y) {
      const int row = ScentField::storageIndex(0, y, z);
      for (int x = box.x0; x <= box.x1; ++x) {
        const float value = values[row + x];
        if (!(value > floor)) continue;
        if (cells.size() == room) {
          floor = keepStrongest(cells, maxCells);
          if (!(value > floor)) continue;
        }
        cells.push_back({row + x, value});
      }
    }
  }
  if (cells.size() > static_cast<size_t>(maxCells)) keepStrongest(cells, maxCells);
  std::sort(cells.begin(), cells.end(), stronger);
  return static_cast<int>(cells.size());
}

void writeCloudInstances(const CloudCell* cells, int count, float* out) {
  for (int i = 0; i < count; ++i) {
    const Vec3 centre = ScentField::centreOf(ScentField::cellAt(cells[i].index));
    const ScentRgb rgb = scentColor(cells[i].value);
    const float instance[kCloudInstanceFloats] = {
        centre.x,       centre.y,       centre.z,
        rgb.r / 255.0f, rgb.g / 255.0f, rgb.b / 255.0f,
        kCloudAlpha};
    std::copy(std::begin(instance), std::end(instance), out + i * kCloudInstanceFloats);
  }
}

void drawScentCloud(Game& game) {
  ScentView& view = game.scentView;
  if (view.mode != ScentMode::Cloud) return;
  if (!view.cloud) {
    createCloudPipeline(game.render);
    view.cloud = std::make_unique<ScentCloud>(game.scene);
  }
  ScentCloud& cloud = *view.cloud;
  if (cloud.framesToRefresh-- == 0) {
    cloud.framesToRefresh = kCloudRefreshFrames - 1;
    cloud.count = selectCloudCells(game.colony.scentField, cloud.scan, cloud.cells);
    writeCloudInstances(cloud.cells.data(), cloud.count, cloud.instances->lock());
    cloud.instances->unlock();
  }
  if (cloud.count == 0) return;

  const CloudPipeline& pipeline = game.render.cloud;
  platform::setPipeline(pipeline.pipeline);
  platform::setMatrix(pipeline.P, game.cameraProjection.m);
  platform::setMatrix(pipeline.V, game.viewMatrix.m);
  platform::VertexBuffer* buffers[2] = {cloud.cube.get(), cloud.instances.get()};
  platform::setVertexBuffers(buffers, 2);
  platform::setIndexBuffer(*cloud.cubeIndices);
  platform::drawIndexedVerticesInstanced(cloud.count);
}
