#pragma once
// The scent map (F2, first press): the room seen from above in the top-right corner, one square
// per cell column in the colour of its strongest scent, the ants as dots, the pizzas as rings
// and the camera as an arrow.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/scent/room_cells.h"
#include "platform/graphics.h"

struct Game;
struct Scene;
struct Colony;
class ScentField;

struct ScentMap {
  static constexpr int kSize = 256;  // the map's square on the screen, in pixels

  // The room's cells, the texture of the squares and the legend's.
  explicit ScentMap(const Scene& scene);

  CellBox room;
  int cellPixels = 1;                // a cell column's square: 15 for the room's 17 x 16
  int originX = 0, originY = 0;      // top-left of the room's cells inside the square
  std::vector<uint8_t> pixels;       // kSize x kSize RGBA
  std::unique_ptr<platform::Texture> texture;
  std::unique_ptr<platform::Texture> legend;
  int framesToRefresh = 0;  // the pixels are painted and uploaded every kMapRefreshFrames

  // Map pixel of a world position (x to the right, +z up the screen, as seen from above).
  float pixelX(float worldX) const;
  float pixelY(float worldZ) const;
};

// Every second frame: the ants move a few pixels a second, and the map stays in its budget.
constexpr int kMapRefreshFrames = 2;

// The strongest scent of column (x, z) between cells y0 and y1.
float columnScent(const ScentField& field, int x, int z, int y0, int y1);
// The map's pixels from the field, the ants and the pizzas (no texture upload).
void paintScentMap(ScentMap& map, const ScentField& field, const Colony& colony, const Scene& scene);
// After the HUD: the map panel, when it shows; the map is made the first time.
void drawScentMap(Game& game);
