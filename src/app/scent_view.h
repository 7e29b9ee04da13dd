#pragma once
// The scent made visible, on key F2: off -> map -> cloud -> off. Off draws nothing and creates
// nothing; the map and the cloud make their textures, buffers and program the first time they
// show, and from then on a frame allocates nothing.
//
// One colour ramp for both (RGB, by scent value v):
//   v < 0          grey (128, 128, 128): cells a removed pizza left below zero
//   0 .. 0.5       dark blue (8, 16, 64) to blue (32, 80, 255): the start noise
//   0.5 .. 1       blue, teal (0, 190, 160) at 0.75, yellow (255, 224, 0) at 1: the ants' trails
//   1 .. 5         yellow, orange (255, 128, 0) at 3, red (220, 0, 0) at 5: pizza cells that ants
//                  wore down and the edges of overlapping blocks
//   5 and more     red (220, 0, 0): pizza cells
#include <cstdint>
#include <vector>

#include "colony/scent_field.h"
#include "platform/graphics.h"

struct Game;
struct Scene;
struct Colony;
namespace platform {
class Painter;
struct Font;
}  // namespace platform

enum class ScentMode { Off, Map, Cloud };

struct ScentRgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const ScentRgb&) const = default;
};

ScentRgb scentColor(float value);

// Inclusive ranges of cell indices.
struct CellBox {
  int x0 = 0, y0 = 0, z0 = 0;
  int x1 = -1, y1 = -1, z1 = -1;
};

// The columns whose centres lie on the floor's area, from the floor's top to the ceiling's
// underside: the room's first piece is its floor, its last the ceiling.
CellBox roomCells(const Scene& scene);
// The strongest scent of column (x, z) between cells y0 and y1.
float columnScent(const ScentField& field, int x, int z, int y0, int y1);

// ---- Map -----------------------------------------------------------------------------------

struct ScentMap {
  static constexpr int kSize = 256;        // the map's square on the screen, in pixels
  CellBox room;
  int cellPixels = 1;                      // a cell column's square: 15 for the room's 17 x 16
  int originX = 0, originY = 0;            // top-left of the room's cells inside the square
  std::vector<uint8_t> pixels;             // kSize x kSize RGBA
  platform::Texture* texture = nullptr;
  platform::Texture* legend = nullptr;
  platform::Font* font = nullptr;
  int framesToRefresh = 0;  // the pixels are painted and uploaded every kMapRefreshFrames

  // Map pixel of a world position (x to the right, +z up the screen, as seen from above).
  float pixelX(float worldX) const;
  float pixelY(float worldZ) const;
};

// Every second frame: the ants move a few pixels a second, and the map stays in its budget.
constexpr int kMapRefreshFrames = 2;

// The map's pixels from the field, the ants and the pizzas (no texture upload).
void paintScentMap(ScentMap& map, const ScentField& field, const Colony& colony, const Scene& scene);

// ---- Cloud ---------------------------------------------------------------------------------

struct CloudCell {
  int index = 0;  // storage index in the field
  float value = 0;
};

constexpr int kMaxCloudCells = 8000;
constexpr float kCloudThreshold = 0.5f;  // the start noise reaches 0.5 at most and stays hidden
constexpr float kCloudCubeHalf = 0.25f;  // cubes of 0.5 in cells of 1
constexpr int kCloudCubeFaces = 3;       // the sides toward the camera
constexpr float kCloudAlpha = 0.3f;
constexpr int kCloudInstanceFloats = 7;  // centre x, y, z; tint r, g, b, a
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
  std::vector<CloudCell> cells;  // capacity fixed at creation
  int count = 0;
  CellBox scan;                  // the room's cells and kCloudReach around them
  int framesToRefresh = 0;
  platform::Pipeline* pipeline = nullptr;
  platform::ConstantLocation P, V;
  platform::VertexBuffer* cube = nullptr;       // 4 vertices per face: pos, shade
  platform::IndexBuffer* cubeIndices = nullptr;  // 6 per face
  platform::VertexBuffer* instances = nullptr;  // kMaxCloudCells: centre, tint
  std::vector<uint8_t> shaderBytes[2];
};

// ---- The view ------------------------------------------------------------------------------

struct ScentView {
  ScentView() = default;
  ~ScentView();
  ScentView(const ScentView&) = delete;
  ScentView& operator=(const ScentView&) = delete;

  ScentMode mode = ScentMode::Off;
  ScentMap* map = nullptr;      // made when the map first shows
  ScentCloud* cloud = nullptr;  // made when the cloud first shows
};

// A map or cloud that shows again is painted afresh in its first frame.
void cycleScentView(ScentView& view);
// In the 3D pass, after the ants: the cloud, when it shows.
void drawScentCloud(Game& game);
// After the HUD: the map panel, when it shows.
void drawScentMap(Game& game);
