// The scent map's squares, dots and rings are painted into one texture, updated in place every
// kMapRefreshFrames frames; the panel, the arrow, the legend and the scale go through the painter.
#include "app/scent/scent_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/game.h"
#include "app/overlays/overlay_layout.h"
#include "app/scent/scent_color.h"
#include "platform/font.h"
#include "platform/painter.h"
#include "scene/world_object.h"

namespace {

constexpr int kSize = ScentMap::kSize;
// The constructor paints this once; later paints touch only the room's rectangle, so the margin
// must never be drawn over.
constexpr uint8_t kMargin[4] = {24, 24, 32, 255};

// Panel layout, from the panel's top-left corner.
constexpr int kMapLeft = 12, kMapTop = 12;
constexpr int kLegendTop = kMapTop + kSize + 10;
// The four segments add up to 34 + 38 + 50 + 34 = 156 columns; the remaining 18 show the flat
// colour for five and more.
constexpr int kLegendWidth = 174, kLegendHeight = 10;
constexpr int kLabelTop = kLegendTop + kLegendHeight + 2;
constexpr int kScaleUnits = 5;

// Legend segments: below zero, the three ramps, five and more.
constexpr int kLegendBelow = 34, kLegendNoise = 38, kLegendTrail = 50, kLegendPizza = 34;

void putPixel(uint8_t* pixel, ScentRgb rgb) {
  const uint8_t rgba[4] = {rgb.r, rgb.g, rgb.b, 255};
  std::memcpy(pixel, rgba, 4);
}

struct Clip {
  int left, top, right, bottom;  // right and bottom exclusive
};

// The square is 2 * half + 1 pixels wide, cut to the clip. A square wholly outside gives empty
// ranges, so nothing is written.
void fillSquare(uint8_t* pixels, const Clip& clip, int centreX, int centreY, int half, ScentRgb rgb) {
  const int x0 = std::max(clip.left, centreX - half), x1 = std::min(clip.right, centreX + half + 1);
  const int y0 = std::max(clip.top, centreY - half), y1 = std::min(clip.bottom, centreY + half + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) putPixel(pixels + (y * kSize + x) * 4, rgb);
}

// An ant's dot: 3 x 3 in its colour, alive ones edged in black to stand out on yellow and red.
// Dots wholly inside the map (nearly all) are stamped row by row.
struct Stamp {
  // 2 at most: the rows hold 5 x 5 RGBA pixels, and a dot spans 2 * half + 1.
  int half;
  uint8_t rows[5][5 * 4];
};

// With an edge the outermost pixels of a 5 x 5 block are black around the 3 x 3 core; without one
// the block is just the 3 x 3 core.
Stamp makeStamp(ScentRgb core, bool edged) {
  Stamp stamp{edged ? 2 : 1, {}};
  const int size = 2 * stamp.half + 1;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool inner = !edged || (x > 0 && y > 0 && x < size - 1 && y < size - 1);
      putPixel(&stamp.rows[y][x * 4], inner ? core : ScentRgb{0, 0, 0});
    }
  return stamp;
}

// stampDot repeats the colours of both dots for its clipped path, so a change here has to be made
// there too.
const Stamp kAliveDot = makeStamp({255, 255, 255}, true);
const Stamp kDeadDot = makeStamp({90, 90, 100}, false);

// Only dots that cross the clip's edge take the slower path, which paints the black square first
// and the core over it. The row copies below do no clipping, so this test must come before them.
void stampDot(uint8_t* pixels, const Clip& clip, int x, int y, const Stamp& stamp) {
  const int h = stamp.half;
  if (x - h < clip.left || x + h >= clip.right || y - h < clip.top || y + h >= clip.bottom) {
    if (h == 2) fillSquare(pixels, clip, x, y, 2, {0, 0, 0});
    fillSquare(pixels, clip, x, y, 1, h == 2 ? ScentRgb{255, 255, 255} : ScentRgb{90, 90, 100});
    return;
  }
  uint8_t* row = pixels + ((y - h) * kSize + (x - h)) * 4;
  for (int r = 0; r < 2 * h + 1; ++r, row += kSize * 4) std::memcpy(row, stamp.rows[r], (2 * h + 1) * 4);
}

// White ring of radius 6 around the pizza's centre, edged in black on both sides.
void drawRing(uint8_t* pixels, const Clip& clip, int centreX, int centreY) {
  // Radius 6 plus the 2 pixels of white and black outside it: no pixel farther out along an axis
  // can belong to the ring.
  constexpr int kReach = 8;
  for (int dy = -kReach; dy <= kReach; ++dy) {
    const int y = centreY + dy;
    if (y < clip.top || y >= clip.bottom) continue;
    for (int dx = -kReach; dx <= kReach; ++dx) {
      const int x = centreX + dx;
      if (x < clip.left || x >= clip.right) continue;
      // Distance from the circle itself, inside or outside. At dx = 6, dy = 0 it is 0 and the
      // pixel turns white; at dx = 8, dy = 0 it is 2 and turns black; the centre gives 6 and keeps
      // the map's colour.
      const float off = std::fabs(std::sqrt(static_cast<float>(dx * dx + dy * dy)) - 6.0f);
      if (off <= 1.0f) putPixel(pixels + (y * kSize + x) * 4, {255, 255, 255});
      else if (off <= 2.0f) putPixel(pixels + (y * kSize + x) * 4, {0, 0, 0});
    }
  }
}

std::unique_ptr<platform::Texture> makeLegend() {
  std::vector<uint8_t> pixels(kLegendWidth * kLegendHeight * 4);
  for (int x = 0; x < kLegendWidth; ++x) {
    // Each segment ends exactly on its upper value: column 71 gives 0.5 * 37 / 37 = 0.5, column
    // 121 gives 0.5 + 0.5 * 50 / 50 = 1, and column 155 gives 1 + 4 * 34 / 34 = 5. Any negative
    // value gives the grey of the first segment.
    float value;
    if (x < kLegendBelow) value = -1.0f;
    else if (x < kLegendBelow + kLegendNoise) value = 0.5f * (x - kLegendBelow) / (kLegendNoise - 1);
    else if (x < kLegendBelow + kLegendNoise + kLegendTrail)
      value = 0.5f + 0.5f * (x - kLegendBelow - kLegendNoise + 1) / kLegendTrail;
    else if (x < kLegendBelow + kLegendNoise + kLegendTrail + kLegendPizza)
      value = 1.0f + 4.0f * (x - kLegendBelow - kLegendNoise - kLegendTrail + 1) / kLegendPizza;
    else value = 5.0f;
    const ScentRgb rgb = scentColor(value);
    for (int y = 0; y < kLegendHeight; ++y) putPixel(&pixels[(y * kLegendWidth + x) * 4], rgb);
  }
  return std::make_unique<platform::Texture>(kLegendWidth, kLegendHeight, platform::TextureFormat::RGBA8, pixels.data());
}

void drawCentred(platform::Painter& painter, const char* text, float centreX, float y) {
  // Rounding down starts the text on a whole pixel when its width is odd.
  painter.drawString(text, std::floor(centreX - platform::textWidth(*painter.font(), text) / 2), y);
}

// The camera as an arrow along its view, seen from above; kept on the map's edge when it flies
// outside the room.
void drawCameraArrow(platform::Painter& painter, const ScentMap& map, const Game& game, float left, float top) {
  const float x = std::clamp(left + map.pixelX(game.cameraPos.x), left + 4, left + kSize - 4);
  const float y = std::clamp(top + map.pixelY(game.cameraPos.z), top + 4, top + kSize - 4);
  // z is negated because +z points up the map while screen y grows downwards.
  float dx = game.lookDirection.x, dy = -game.lookDirection.z;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Looking straight up or down leaves no horizontal direction to normalise; the arrow then points
  // up the map instead of dividing by nearly zero.
  if (length > 1e-6f) dx /= length, dy /= length;
  else dx = 0, dy = -1;
  const float nx = -dy, ny = dx;
  // Two triangles share the line from the tip, 11 ahead, to a notch 3 behind; the rear corners lie
  // 6 behind and 7 to each side. The size scales all of it about the camera's point.
  auto arrow = [&](float size) {
    painter.fillTriangle(x + dx * 11 * size, y + dy * 11 * size, x - dx * 6 * size + nx * 7 * size,
                         y - dy * 6 * size + ny * 7 * size, x - dx * 3 * size, y - dy * 3 * size);
    painter.fillTriangle(x + dx * 11 * size, y + dy * 11 * size, x - dx * 3 * size, y - dy * 3 * size,
                         x - dx * 6 * size - nx * 7 * size, y - dy * 6 * size - ny * 7 * size);
  };
  painter.setColor(0xFF000000);
  // The larger black arrow goes first, so that a rim of it stays visible around the coloured one.
  arrow(1.35f);
  painter.setColor(0xFFFF9628);
  arrow(1.0f);
}

}  // namespace

ScentMap::ScentMap(const Scene& scene) : room(roomCells(scene)), pixels(kSize * kSize * 4) {
  // The cell bounds are inclusive, hence the + 1; the lower limit of 1 keeps the divisions below
  // valid for an empty box.
  const int columns = std::max(1, room.x1 - room.x0 + 1), rows = std::max(1, room.z1 - room.z0 + 1);
  // The tighter direction decides, so cells stay square. For 17 x 16 cells: min(256 / 17, 256 /
  // 16) = min(15, 16) = 15, which leaves originX = (256 - 255) / 2 = 0 and originY = (256 - 240) /
  // 2 = 8.
  cellPixels = std::max(1, std::min(kSize / columns, kSize / rows));
  originX = (kSize - columns * cellPixels) / 2;
  originY = (kSize - rows * cellPixels) / 2;
  for (int i = 0; i < kSize * kSize; ++i) std::memcpy(&pixels[i * 4], kMargin, 4);
  texture = std::make_unique<platform::Texture>(kSize, kSize, platform::TextureFormat::RGBA8, pixels.data());
  legend = makeLegend();
}

// The room's left edge (x) and far edge (z) are half a cell beyond the centres of its first and
// last cells.
float ScentMap::pixelX(float worldX) const {
  // One world unit is one cell. With 15-pixel cells the centre of the first column lands 7.5
  // pixels right of originX, the middle of its square.
  return static_cast<float>(originX) + (worldX - (ScentField::centre(room.x0) - 0.5f)) * static_cast<float>(cellPixels);
}

float ScentMap::pixelY(float worldZ) const {
  return static_cast<float>(originY) + ((ScentField::centre(room.z1) + 0.5f) - worldZ) * static_cast<float>(cellPixels);
}

// The cell at y0 is read before any comparison, so y0 must lie in the grid; with y1 at or below y0
// that cell alone is the answer.
float columnScent(const ScentField& field, int x, int z, int y0, int y1) {
  // The index distance between a cell and the one above it, which lets the loop step a pointer
  // instead of computing each index.
  constexpr int kUp = ScentField::storageIndex(0, 1, 0);
  const float* cell = field.cells.data() + ScentField::storageIndex(x, y0, z);
  float strongest = *cell;
  for (int y = y0 + 1; y <= y1; ++y) strongest = std::max(strongest, *(cell += kUp));
  return strongest;
}

// The squares are painted first and cover the dots and rings of the previous paint, so nothing has
// to be erased. Then come dead ants, living ants and rings, each over the ones before.
void paintScentMap(ScentMap& map, const ScentField& field, const Colony& colony, const Scene& scene) {
  const CellBox& room = map.room;
  const int cell = map.cellPixels;
  const int columns = room.x1 - room.x0 + 1;
  uint8_t* pixels = map.pixels.data();
  const int rowBytes = columns * cell * 4;
  // One pixel row per cell row, copied down the cell; the last column and row of every cell a
  // little darker, so that the cells read as squares.
  for (int z = room.z1; z >= room.z0; --z) {
    // Rows run from the far edge z1 down to z0, so the highest z is at the top, matching pixelY.
    const int top = map.originY + (room.z1 - z) * cell;
    uint8_t* first = pixels + (top * kSize + map.originX) * 4;
    uint8_t* pixel = first;
    // The cell's last pixel row, filled in the same pass as its first.
    uint8_t* edge = first + (cell - 1) * kSize * 4;
    for (int x = room.x0; x <= room.x1; ++x) {
      const ScentRgb rgb = scentColor(columnScent(field, x, z, room.y0, room.y1));
      const ScentRgb dark{static_cast<uint8_t>(rgb.r * 3 / 4), static_cast<uint8_t>(rgb.g * 3 / 4),
                          static_cast<uint8_t>(rgb.b * 3 / 4)};
      for (int i = 0; i < cell - 1; ++i, pixel += 4, edge += 4) {
        putPixel(pixel, rgb);
        putPixel(edge, dark);
      }
      putPixel(pixel, dark);
      putPixel(edge, dark);
      pixel += 4;
      edge += 4;
    }
    // Row 0 is the source and the last row already holds the dark edge, so both are left out:
    // 15-pixel cells copy into rows 1 to 13.
    for (int row = 1; row < cell - 1; ++row) std::memcpy(first + row * kSize * 4, first, rowBytes);
  }

  // Keeps dots and rings off the margin, where no later paint would cover them.
  const Clip clip{map.originX, map.originY, map.originX + columns * cell,
                  map.originY + (room.z1 - room.z0 + 1) * cell};
  auto at = [&map](Vec3 p, int& x, int& y) {
    // Rounded down before the cast, which cuts towards zero: -0.5 must become pixel -1, not pixel
    // 0.
    x = static_cast<int>(std::floor(map.pixelX(p.x)));
    y = static_cast<int>(std::floor(map.pixelY(p.z)));
  };
  int x, y;
  // Dead ants have a pass of their own before the living, so that a living ant is never hidden
  // under a dead one.
  for (const Ant& ant : colony.ants) {
    if (!ant.dead) continue;
    at(ant.position, x, y);
    stampDot(pixels, clip, x, y, kDeadDot);
  }
  for (const Ant& ant : colony.ants) {
    if (ant.dead) continue;
    at(ant.position, x, y);
    stampDot(pixels, clip, x, y, kAliveDot);
  }
  // The walk ends at the first empty slot; objects that are not pizzas are passed over.
  for (int slot = kFirstPizzaSlot; slot < kWorldObjectSlots && scene.worldObjects[slot]; ++slot) {
    const WorldObject& pizza = *scene.worldObjects[slot];
    if (!pizza.isPizza) continue;
    at(pizza.position, x, y);
    drawRing(pixels, clip, x, y);
  }
}

void drawScentMap(Game& game) {
  ScentView& view = game.scentView;
  if (view.mode != ScentMode::Map) return;
  if (!view.map) view.map = std::make_unique<ScentMap>(game.scene);
  ScentMap& map = *view.map;
  // The counter is tested before it drops: 0 paints and sets it to 1, the next frame only lowers
  // it to 0, and the one after paints again. Setting it to 0 from outside forces a paint in the
  // next frame shown.
  if (map.framesToRefresh-- == 0) {
    map.framesToRefresh = kMapRefreshFrames - 1;
    paintScentMap(map, game.colony.scentField, game.colony, game.scene);
    map.texture->update(map.pixels.data());
  }

  using namespace overlay;
  const float left = kMapPanelX + kMapLeft, top = kMapPanelY + kMapTop;
  platform::Painter& painter = *game.hudPainter;
  painter.begin();
  painter.setOpacity(1.0f);
  painter.setColor(0xC8101018);
  painter.fillRect(kMapPanelX, kMapPanelY, kMapPanelWidth, kMapPanelHeight);
  painter.setColor(0xFFFFFFFF);
  painter.drawImage(map.texture.get(), left, top);
  const float legendLeft = left, legendTop = kMapPanelY + kLegendTop;
  painter.drawImage(map.legend.get(), legendLeft, legendTop);

  painter.setColor(0xFF9090A0);
  painter.drawRect(left - 1.5f, top - 1.5f, kSize + 3, kSize + 3, 1.0f);
  painter.drawRect(kMapPanelX + 0.5f, kMapPanelY + 0.5f, kMapPanelWidth - 1, kMapPanelHeight - 1, 1.0f);
  drawCameraArrow(painter, map, game, left, top);

  // Scale: a bar of five world units with end ticks, right-aligned under the map.
  const float barWidth = static_cast<float>(kScaleUnits * map.cellPixels);
  // With 15-pixel cells the bar is 5 * 15 = 75 pixels long; it follows the cell size, so it stays
  // true for other rooms.
  const float barRight = left + kSize, barLeft = barRight - barWidth, barY = legendTop + 4;
  painter.setColor(0xFFFFFFFF);
  painter.fillRect(barLeft, barY, barWidth, 2);
  painter.fillRect(barLeft, barY - 4, 2, 10);
  painter.fillRect(barRight - 2, barY - 4, 2, 10);

  painter.setFont(game.smallFont);
  painter.setFontColor(0xFFE8E8F0);
  const float labelTop = kMapPanelY + kLabelTop;
  painter.drawString("<0", legendLeft, labelTop);
  // The numbers stand on the borders between segments, at columns 34, 72, 122 and 156, so they
  // depend on the same widths as makeLegend.
  drawCentred(painter, "0", legendLeft + kLegendBelow, labelTop);
  drawCentred(painter, "0.5", legendLeft + kLegendBelow + kLegendNoise, labelTop);
  drawCentred(painter, "1", legendLeft + kLegendBelow + kLegendNoise + kLegendTrail, labelTop);
  drawCentred(painter, "5", legendLeft + kLegendBelow + kLegendNoise + kLegendTrail + kLegendPizza, labelTop);
  drawCentred(painter, "5 units", barLeft + barWidth / 2, labelTop);
  painter.setFontColor(0xFFA8A8B8);
  painter.drawString("dots ants, rings pizzas, arrow camera", legendLeft, labelTop + 18);
  painter.end();
}
