#pragma once
// The scent cloud (F2, second press): the cells above the start noise as small translucent cubes
// in the 3D view, in the map's colours, the strongest first, in one instanced draw with the
// cloud pipeline.
#include <memory>
#include <vector>

#include "app/scent/room_cells.h"
#include "platform/graphics.h"

struct Game;
struct Scene;
class ScentField;

struct CloudCell {
  int index = 0;  // storage index in the field
  float value = 0;
};

constexpr int kMaxCloudCells = 8000;
constexpr float kCloudThreshold = 0.5f;  // the start noise reaches 0.5 at most and stays hidden
constexpr float kCloudCubeHalf = 0.25f;  // cubes of 0.5 in cells of 1
constexpr int kCloudCubeFaces = 3;       // the sides toward the camera
constexpr float kCloudAlpha = 0.3f;
// Every fourth frame the cells are chosen again and uploaded; the frames between draw the same
// instances. Trails grow by a fifth per ant step, so a quarter of a 60 Hz frame rate keeps up.
constexpr int kCloudRefreshFrames = 4;
// How far around the room the cloud looks: a pizza lies on a surface of the room or its
// furniture, walls included, and raises cells up to 5 away; the ants walk inside.
constexpr int kCloudReach = 6;

// The cells of `box` above 0.5, strongest first (equal values in storage order), at most
// `maxCells`, into `cells`, whose capacity (at least twice `maxCells`) is never exceeded: no
// allocation. Returns the count.
int selectCloudCells(const ScentField& field, const CellBox& box, std::vector<CloudCell>& cells,
                     int maxCells = kMaxCloudCells);
// One instance per cell: its centre in world units, its ramp colour with the cloud's alpha.
void writeCloudInstances(const CloudCell* cells, int count, float* out);

struct ScentCloud {
  // The cells it looks at, the scratch of candidates, the cube and the instance buffer.
  explicit ScentCloud(const Scene& scene);

  std::vector<CloudCell> cells;  // capacity fixed at creation
  int count = 0;
  CellBox scan;                  // the room's cells and kCloudReach around them
  int framesToRefresh = 0;
  std::unique_ptr<platform::VertexBuffer> cube;         // 4 vertices per face: pos, shade
  std::unique_ptr<platform::IndexBuffer> cubeIndices;   // 6 per face
  std::unique_ptr<platform::VertexBuffer> instances;    // kMaxCloudCells: centre, tint
};

// In the 3D pass, after the ants: the cloud, when it shows; the cloud and its pipeline are made
// the first time.
void drawScentCloud(Game& game);
