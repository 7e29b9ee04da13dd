#include "app/scent/scent_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "app/pizzas.h"
#include "app/scent/scent_color.h"
#include "platform/keys.h"
#include "scene/scene.h"
#include "support/game_fixture.h"
#include "support/send_input.h"

namespace {

constexpr auto cellIndex = ScentField::storageIndex;
ScentCell cellOf(Vec3 p) { return scentCell(p); }

// ---- The ramp --------------------------------------------------------------------------------

TEST(ScentColor, NamedPointsOfTheRamp) {
  const struct {
    float value;
    ScentRgb rgb;
  } table[] = {
      {-4.0f, {128, 128, 128}}, {-0.001f, {128, 128, 128}}, {0.0f, {8, 16, 64}},  {0.5f, {32, 80, 255}},
      {0.75f, {0, 190, 160}},   {1.0f, {255, 224, 0}},      {3.0f, {255, 128, 0}}, {5.0f, {220, 0, 0}},
      {10.0f, {220, 0, 0}},     {5.3f, {220, 0, 0}},
  };
  for (const auto& row : table) {
    const ScentRgb got = scentColor(row.value);
    EXPECT_EQ(got, row.rgb) << row.value << " gives " << int(got.r) << " " << int(got.g) << " " << int(got.b);
  }
}

TEST(ScentColor, NoiseStaysBlueAndTrailsTurnFromBlueToYellow) {
  for (float v = 0.0f; v <= 0.5f; v += 0.005f) {
    const ScentRgb c = scentColor(v);
    EXPECT_GT(c.b, 2 * std::max(c.r, c.g)) << v;  // blue, however bright
  }
  // From the blue of 0.5 through teal to yellow: red grows from 0.75 on, blue falls.
  int lastRed = -1, lastBlue = 256;
  for (int step = 15; step <= 20; ++step) {
    const ScentRgb c = scentColor(step * 0.05f);
    EXPECT_GE(c.r, lastRed) << step;
    EXPECT_LE(c.b, lastBlue) << step;
    lastRed = c.r;
    lastBlue = c.b;
  }
}

// ---- The map, painted from a real game -------------------------------------------------------

class ScentMapTest : public GameTest {
 protected:
  // The colour of the map square of the column under world (x, z), at its centre.
  ScentRgb square(float x, float z) const {
    const ScentMap& map = *game->scentView.map;
    const int px = static_cast<int>(map.pixelX(std::round(x)));
    const int py = static_cast<int>(map.pixelY(std::round(z)));
    const uint8_t* p = &map.pixels[(py * ScentMap::kSize + px) * 4];
    return {p[0], p[1], p[2]};
  }
  ScentField& field() { return game->colony.scentField; }
};

TEST_F(ScentMapTest, OffByDefaultAndF2CyclesMapCloudOff) {
  frame();
  EXPECT_EQ(game->scentView.mode, ScentMode::Off);
  EXPECT_EQ(game->scentView.map, nullptr);  // nothing made while off
  EXPECT_EQ(game->scentView.cloud, nullptr);
  EXPECT_EQ(platform::headless::recorder().textureUpdates, 0);
  const ScentMode expected[] = {ScentMode::Map, ScentMode::Cloud, ScentMode::Off, ScentMode::Map};
  for (ScentMode mode : expected) {
    keyDown(*game, platform::key::F2);
    keyUp(*game, platform::key::F2);
    EXPECT_EQ(game->scentView.mode, mode);
  }
}

TEST_F(ScentMapTest, RoomCellsAreTheKitchenFloorFromFloorToCeiling) {
  const CellBox room = roomCells(game->scene);
  // Floor x -8.2 .. 8.2, z -1.3 .. 14.7, top at y -1; the ceiling's underside at y 10.
  EXPECT_EQ(room.x0, 42);
  EXPECT_EQ(room.x1, 58);
  EXPECT_EQ(room.z0, 49);
  EXPECT_EQ(room.z1, 64);
  EXPECT_EQ(room.y0, 49);
  EXPECT_EQ(room.y1, 60);
}

// Without a floor and a ceiling there are no room cells: the map paints none and the cloud looks
// at none.
TEST(RoomCells, NoneWithoutARoom) {
  const Scene scene;
  EXPECT_TRUE(roomCells(scene).empty());
  ScentMap map(scene);
  ScentField field;
  field.cells.assign(ScentField::kCellCount, 2.0f);
  const std::vector<uint8_t> margin = map.pixels;
  paintScentMap(map, field, Colony{}, scene);
  EXPECT_EQ(map.pixels, margin);
  EXPECT_TRUE(ScentCloud(scene).scan.empty());
}

TEST_F(ScentMapTest, ColumnsShowPizzaRedTrailYellowNoiseBlueNegativeGrey) {
  const CellBox room = roomCells(game->scene);
  placePizza(game->scene, field(), {5, -1, 10}, {0, 1, 0}, game->render.meshVertexStructure);
  const ScentCell trail = cellOf({-5, -1, 3});
  for (int i = 0; i < 5; ++i) depositTrail(field(), trail);
  const ScentCell negative = cellOf({-6, -1, 12});
  for (int y = room.y0; y <= room.y1; ++y) field().cells[cellIndex(negative.x, y, negative.z)] = -2.0f;

  keyDown(*game, platform::key::F2);
  frame();
  ASSERT_NE(game->scentView.map, nullptr);
  EXPECT_EQ(platform::headless::recorder().textureUpdates, 1);

  EXPECT_EQ(square(7, 10), (ScentRgb{220, 0, 0}));    // inside the pizza's block
  EXPECT_EQ(square(-5, 3), (ScentRgb{255, 224, 0}));  // a trail at its cap of 1
  EXPECT_EQ(square(-6, 12), (ScentRgb{128, 128, 128}));
  const ScentRgb noise = square(6, 2);
  EXPECT_GT(noise.b, 2 * std::max(noise.r, noise.g));
  EXPECT_EQ(noise, scentColor(columnScent(field(), 56, 52, room.y0, room.y1)));
}

TEST_F(ScentMapTest, AntsAreBrightDotsTheDeadDimAndPizzasRings) {
  keyDown(*game, platform::key::F2);
  frame();
  // Two ants moved where the map is plain noise: one alive, one dead.
  Ant& alive = game->colony.ants[0];
  Ant& dead = game->colony.ants[1];
  alive.position = {-3.0f, -1.0f, 8.0f};
  dead.position = {3.0f, -1.0f, 8.0f};
  dead.dead = true;
  placePizza(game->scene, field(), {-4, -1, 1}, {0, 1, 0}, game->render.meshVertexStructure);
  ScentMap& map = *game->scentView.map;
  paintScentMap(map, field(), game->colony, game->scene);
  auto pixel = [&map](float x, float z, int dx = 0, int dy = 0) {
    const int px = static_cast<int>(std::floor(map.pixelX(x))) + dx, py = static_cast<int>(std::floor(map.pixelY(z))) + dy;
    const uint8_t* p = &map.pixels[(py * ScentMap::kSize + px) * 4];
    return ScentRgb{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(-3, 8), (ScentRgb{255, 255, 255}));
  EXPECT_EQ(pixel(-3, 8, 2, 0), (ScentRgb{0, 0, 0}));  // edged, to stand out on yellow
  EXPECT_EQ(pixel(3, 8), (ScentRgb{90, 90, 100}));
  EXPECT_EQ(pixel(-4, 1, 6, 0), (ScentRgb{255, 255, 255}));  // the ring, 6 pixels out
  EXPECT_EQ(pixel(-4, 1, 0, -6), (ScentRgb{255, 255, 255}));
  EXPECT_EQ(pixel(-4, 1), (ScentRgb{220, 0, 0}));  // inside the ring: the pizza's cells
}

TEST_F(ScentMapTest, TheMapIsDrawnAfterTheHudAndAFrameAllocatesNothingAfterTheFirst) {
  keyDown(*game, platform::key::F2);
  frame();
  const size_t plainFrame = platform::headless::recorder().lastFrame.size();
  const uint8_t* pixels = game->scentView.map->pixels.data();
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(game->scentView.map->pixels.data(), pixels);
  EXPECT_EQ(platform::headless::recorder().textureUpdates, 1 + 30 / kMapRefreshFrames);
  EXPECT_EQ(platform::headless::recorder().lastFrame.size(), plainFrame);
  // The map's image is among the last draws, with the depth test off like the HUD's.
  const auto& draws = platform::headless::recorder().lastFrame;
  const auto image = std::find_if(draws.begin(), draws.end(), [&](const auto& draw) {
    return std::find(std::begin(draw.textures), std::end(draw.textures), game->scentView.map->texture.get()) !=
           std::end(draw.textures);
  });
  ASSERT_NE(image, draws.end());
  EXPECT_FALSE(image->depthTest);
}

// ---- The cloud -------------------------------------------------------------------------------

class CloudSelection : public testing::Test {
 protected:
  void SetUp() override {
    field.cells.assign(ScentField::kCellCount, 0.25f);
    cells.reserve(8 * kMaxCloudCells);
  }
  static constexpr CellBox kGrid{0, 0, 0, ScentField::kSize - 1, ScentField::kSize - 1, ScentField::kSize - 1};
  ScentField field;
  std::vector<CloudCell> cells;
};

TEST_F(CloudSelection, OnlyCellsAboveHalfStrongestFirst) {
  const struct {
    int index;
    float value;
  } set[] = {{cellIndex(1, 2, 3), 0.5f}, {cellIndex(10, 20, 30), 0.51f}, {cellIndex(99, 99, 99), 0.7f},
             {cellIndex(0, 0, 0), 1.0f},  {cellIndex(50, 49, 55), 5.0f},  {cellIndex(7, 7, 7), 10.0f},
             {cellIndex(8, 8, 8), -4.0f}, {cellIndex(40, 40, 40), 0.7f}};
  for (const auto& cell : set) field.cells[cell.index] = cell.value;
  const int count = selectCloudCells(field, kGrid, cells);
  ASSERT_EQ(count, 6);
  const int expected[] = {cellIndex(7, 7, 7),    cellIndex(50, 49, 55), cellIndex(0, 0, 0),
                          cellIndex(40, 40, 40), cellIndex(99, 99, 99), cellIndex(10, 20, 30)};
  for (int i = 0; i < count; ++i) EXPECT_EQ(cells[i].index, expected[i]) << i;  // equal 0.7: storage order
}

TEST_F(CloudSelection, OnlyTheBoxIsScanned) {
  field.cells[cellIndex(5, 5, 5)] = 2.0f;
  field.cells[cellIndex(6, 5, 5)] = 3.0f;
  EXPECT_EQ(selectCloudCells(field, {0, 0, 0, 5, 5, 5}, cells), 1);
  EXPECT_EQ(cells[0].index, cellIndex(5, 5, 5));
}

// More cells above 0.5 than the cap, and more than the scratch holds: the 8,000 strongest, as a
// full sort of every candidate gives them, with no allocation.
TEST_F(CloudSelection, CappedAtEightThousandStrongestWithoutAllocating) {
  for (int candidates : {9000, 150000}) {
    SetUp();
    std::vector<int> indices(ScentField::kCellCount);
    std::iota(indices.begin(), indices.end(), 0);
    std::mt19937 shuffle(candidates);
    std::shuffle(indices.begin(), indices.end(), shuffle);
    std::vector<CloudCell> all;
    for (int i = 0; i < candidates; ++i) {
      const float value = 0.5f + static_cast<float>(shuffle() % 4000) / 500.0f + 0.001f;  // many ties
      field.cells[indices[i]] = value;
      all.push_back({indices[i], value});
    }
    std::sort(all.begin(), all.end(), [](const CloudCell& a, const CloudCell& b) {
      return a.value > b.value || (a.value == b.value && a.index < b.index);
    });
    const CloudCell* storage = cells.data();
    const size_t capacity = cells.capacity();
    const int count = selectCloudCells(field, kGrid, cells);
    ASSERT_EQ(count, kMaxCloudCells) << candidates;
    EXPECT_EQ(cells.data(), storage);
    EXPECT_EQ(cells.capacity(), capacity);
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(cells[i].index, all[i].index) << candidates << " at " << i;
      ASSERT_EQ(cells[i].value, all[i].value);
    }
  }
}

TEST(CloudInstances, CentresOfTheCellsInTheRampColoursTranslucent) {
  const CloudCell cells[] = {{cellIndex(55, 49, 60), 5.0f}, {cellIndex(0, 99, 1), 1.0f}, {cellIndex(50, 50, 50), 0.75f}};
  float out[3 * kCloudInstanceFloats];
  writeCloudInstances(cells, 3, out);
  const float expected[3][kCloudInstanceFloats] = {
      {5, -1, 10, 220 / 255.0f, 0, 0, kCloudAlpha},
      {-50, 49, -49, 1.0f, 224 / 255.0f, 0, kCloudAlpha},
      {0, 0, 0, 0, 190 / 255.0f, 160 / 255.0f, kCloudAlpha},
  };
  for (int i = 0; i < 3; ++i)
    for (int f = 0; f < kCloudInstanceFloats; ++f) EXPECT_FLOAT_EQ(out[i * kCloudInstanceFloats + f], expected[i][f]) << i << " " << f;
  // Each centre is the point the field files under that very cell.
  const ScentCell back = scentCell({out[0], out[1], out[2]});
  EXPECT_EQ(back, (ScentCell{55, 49, 60}));
}

class ScentCloudTest : public GameTest {};

TEST_F(ScentCloudTest, OneInstancedDrawAfterTheAntsWithDepthTestAndBlending) {
  placePizza(game->scene, game->colony.scentField, {5, -1, 10}, {0, 1, 0}, game->render.meshVertexStructure);
  keyDown(*game, platform::key::F2);
  keyDown(*game, platform::key::F2);
  frame();
  const ScentCloud* cloud = game->scentView.cloud.get();
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(game->scentView.map, nullptr);  // the map is not made for the cloud
  const auto& draws = platform::headless::recorder().lastFrame;
  int cloudDraws = 0, lastAnt = -1, first = -1;
  for (int i = 0; i < static_cast<int>(draws.size()); ++i) {
    if (draws[i].pipeline == game->render.ant.pipeline) lastAnt = i;
    if (draws[i].pipeline != game->render.cloud.pipeline) continue;
    ++cloudDraws;
    first = i;
    EXPECT_TRUE(draws[i].depthTest);
    EXPECT_TRUE(draws[i].blending);
    EXPECT_EQ(draws[i].indexCount, 6 * kCloudCubeFaces);
    // The pizza's block, less the few cells ants may already have worn down (still above 0.5).
    EXPECT_EQ(draws[i].instanceCount, cloud->count);
    EXPECT_GE(cloud->count, 11 * 11 * 11);
    EXPECT_EQ(draws[i].vertexBuffers[1], cloud->instances.get());
  }
  EXPECT_EQ(cloudDraws, 1);
  EXPECT_EQ(first, lastAnt + 1);
  const float* instance = reinterpret_cast<const float*>(cloud->instances->data());
  EXPECT_EQ(scentAt(game->colony.scentField, scentCell({instance[0], instance[1], instance[2]})), cloud->cells[0].value);
}

TEST_F(ScentCloudTest, ChosenAgainEveryFewFramesAndAfreshWhenShownAgain) {
  keyDown(*game, platform::key::F2);
  keyDown(*game, platform::key::F2);
  frame();
  ScentCloud& cloud = *game->scentView.cloud;
  const int trailsOnly = cloud.count;
  placePizza(game->scene, game->colony.scentField, {5, -1, 10}, {0, 1, 0}, game->render.meshVertexStructure);
  for (int i = 1; i < kCloudRefreshFrames; ++i) {
    frame();
    EXPECT_EQ(cloud.count, trailsOnly) << i;
  }
  frame();
  EXPECT_GE(cloud.count, trailsOnly + 1000);

  // Off, map, cloud again: the first frame of the cloud chooses again at once.
  removeAllPizzas(game->scene, game->colony.scentField);
  for (int i = 0; i < 3; ++i) keyDown(*game, platform::key::F2);
  ASSERT_EQ(game->scentView.mode, ScentMode::Cloud);
  frame();
  EXPECT_LT(cloud.count, trailsOnly + 200);
}

// A pizza on the outside of the room's far corner, where a camera flown out of the kitchen can
// put one: its whole block is within the cells the cloud looks at.
TEST_F(ScentCloudTest, SeesThePizzaBlocksOfTheRoomsOutsideToo) {
  placePizza(game->scene, game->colony.scentField, {8.2f, 10.2f, 14.7f}, {1, 0, 0}, game->render.meshVertexStructure);
  keyDown(*game, platform::key::F2);
  keyDown(*game, platform::key::F2);
  frame();
  EXPECT_GE(game->scentView.cloud->count, 11 * 11 * 11);
}

}  // namespace
