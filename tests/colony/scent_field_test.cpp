#include "colony/scent_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "colony/colony_fixture.h"

namespace {

ScentField zeroField() {
  ScentField field;
  field.cells.assign(ScentField::kCellCount, 0.0f);
  return field;
}

// The cells that differ from the value `before` everywhere, with their bounding box.
struct Changed {
  int count = 0;
  int min[3] = {100, 100, 100}, max[3] = {-1, -1, -1};
};

Changed changedCells(const ScentField& field, float before) {
  Changed c;
  for (int i = 0; i < ScentField::kCellCount; ++i) {
    if (field.cells[i] == before) continue;
    ++c.count;
    const int index[3] = {i % 100, i / 100 % 100, i / 10000};
    for (int a = 0; a < 3; ++a) {
      c.min[a] = std::min(c.min[a], index[a]);
      c.max[a] = std::max(c.max[a], index[a]);
    }
  }
  return c;
}

TEST(ScentFieldTest, FillTakesOneDrawPerCellInStorageOrder) {
  platform::Random random, reference, again;
  random.seed(1234);
  reference.seed(1234);
  again.seed(1234);
  ScentField field, second;
  field.fill(random);
  second.fill(again);
  ASSERT_EQ(field.cells.size(), 1'000'000u);
  EXPECT_EQ(field.cells, second.cells);
  for (int i = 0; i < ScentField::kCellCount; ++i) {
    const uint32_t r = reference.get();
    ASSERT_EQ(field.cells[i], static_cast<float>(r % 101) / 200.0f) << i;
    ASSERT_GE(field.cells[i], 0.0f);
    ASSERT_LE(field.cells[i], 0.5f);
  }
  EXPECT_EQ(random.get(), reference.get());  // nothing drawn beyond the million
}

TEST(ScentFieldTest, CellOfAWorldCoordinate) {
  const struct {
    float p;
    int cell;
  } cases[] = {{0.0f, 50},  {-0.5f, 50}, {0.49f, 50}, {0.5f, 51},    {-50.5f, 0}, {-50.51f, -1},
               {49.4f, 99}, {49.5f, 100}, {-1.0f, 49}, {-0.51f, 49}, {3.2f, 53}};
  for (const auto& c : cases) {
    EXPECT_EQ(scentCell({c.p, 0, 0}).x, c.cell) << c.p;
    EXPECT_EQ(scentCell({0, c.p, 0}).y, c.cell) << c.p;
    EXPECT_EQ(scentCell({0, 0, c.p}).z, c.cell) << c.p;
  }
  EXPECT_EQ(scentCell({1.2f, -3.7f, 7.5f}), (ScentCell{51, 46, 58}));
}

// The grid's geometry as the scent views read it: a cell's centre files under that very cell,
// storage runs x fastest, and the cells from and up to a coordinate are those whose centres lie
// on its side, clamped to the grid.
TEST(ScentFieldTest, CentresStorageAndRangesAgreeWithTheCellOfAPosition) {
  for (const ScentCell cell : {ScentCell{0, 0, 0}, ScentCell{99, 99, 99}, ScentCell{50, 50, 50}, ScentCell{42, 61, 7}}) {
    EXPECT_EQ(scentCell(ScentField::centreOf(cell)), cell);
    EXPECT_EQ(ScentField::cellAt(ScentField::storageIndex(cell.x, cell.y, cell.z)), cell);
  }
  EXPECT_EQ(ScentField::storageIndex(1, 0, 0), 1);
  EXPECT_EQ(ScentField::storageIndex(0, 1, 0), 100);
  EXPECT_EQ(ScentField::storageIndex(0, 0, 1), 10000);

  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float world;
    int first, last;
  } ranges[] = {{0.0f, 50, 50}, {-8.2f, 42, 41}, {8.2f, 59, 58},  {-1.0f, 49, 49}, {0.5f, 51, 50},
                {-60.0f, 0, 0}, {60.0f, 99, 99}, {-inf, 0, 0},    {inf, 99, 99},   {std::nanf(""), 0, 0}};
  for (const auto& r : ranges) {
    EXPECT_EQ(ScentField::firstCellFrom(r.world), r.first) << r.world;
    EXPECT_EQ(ScentField::lastCellUpTo(r.world), r.last) << r.world;
  }
}

TEST(ScentFieldTest, ValuesFarAwayOrNotANumberMapOutsideTheGrid) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float max = std::numeric_limits<float>::max();
  ScentField field = zeroField();
  for (float p : {1e9f, -1e9f, 3e10f, -3e10f, max, -max, inf, -inf, nan, -nan}) {
    const ScentCell cell = scentCell({p, p, p});
    EXPECT_TRUE(cell.x < 0 || cell.x > 99) << p;
    EXPECT_TRUE(cell.y < 0 || cell.y > 99) << p;
    // The block around a far cell stays outside too: nothing is written, nothing overflows.
    EXPECT_TRUE(cell.x - 5 > 99 || cell.x + 5 < 0) << p;
    EXPECT_EQ(scentAt(field, cell), 0.0f);
    raiseScent(field, {p, 0, 0});
    depositTrail(field, scentCell({0, p, 0}));
  }
  EXPECT_EQ(changedCells(field, 0.0f).count, 0);
  // Coordinates that still fit an int keep their own cells, so an ant far away still moves
  // from cell to cell.
  EXPECT_EQ(scentCell({1000.2f, 0, 0}).x, 1050);
  EXPECT_EQ(scentCell({-1000.2f, 0, 0}).x, -950);
}

TEST(ScentFieldTest, ReadingOutsideGivesZero) {
  ScentField field;
  field.cells.assign(ScentField::kCellCount, 0.25f);
  EXPECT_EQ(scentAt(field, {0, 0, 0}), 0.25f);
  EXPECT_EQ(scentAt(field, {99, 99, 99}), 0.25f);
  for (ScentCell c : {ScentCell{-1, 0, 0}, ScentCell{100, 0, 0}, ScentCell{0, -1, 0}, ScentCell{0, 100, 0},
                      ScentCell{0, 0, -1}, ScentCell{0, 0, 100}})
    EXPECT_EQ(scentAt(field, c), 0.0f);
}

TEST(ScentFieldTest, StorageOrderPutsXFastestThenYThenZ) {
  ScentField field = zeroField();
  depositTrail(field, {1, 2, 3});
  EXPECT_EQ(field.cells[(3 * 100 + 2) * 100 + 1], 0.2f);
  raiseScent(field, {-40.0f, -30.0f, -20.0f});  // cells 10, 20, 30
  EXPECT_EQ(field.cells[(30 * 100 + 20) * 100 + 10], 5.0f);
}

TEST(ScentFieldTest, PizzaBlockInTheMiddleRaisesElevenCubedCellsByFive) {
  ScentField field = zeroField();
  raiseScent(field, {0, 0, 0});
  const Changed c = changedCells(field, 0.0f);
  EXPECT_EQ(c.count, 1331);
  for (int a = 0; a < 3; ++a) {
    EXPECT_EQ(c.min[a], 45);
    EXPECT_EQ(c.max[a], 55);
  }
  EXPECT_EQ(scentAt(field, {45, 55, 50}), 5.0f);
}

TEST(ScentFieldTest, BlocksAtTheGridEdgesAreClippedWithoutWrapping) {
  // Cell 97: 92..102 on that axis, of which 100..102 lie outside.
  for (int axis = 0; axis < 3; ++axis) {
    for (float coordinate : {47.0f, -48.0f}) {  // cells 97 and 2
      ScentField field = zeroField();
      Vec3 p{0, 0, 0};
      (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = coordinate;
      raiseScent(field, p);
      const Changed c = changedCells(field, 0.0f);
      EXPECT_EQ(c.count, 8 * 11 * 11) << axis << " " << coordinate;
      EXPECT_EQ(c.min[axis], coordinate > 0 ? 92 : 0);
      EXPECT_EQ(c.max[axis], coordinate > 0 ? 99 : 7);
      for (int other = 0; other < 3; ++other) {
        if (other == axis) continue;
        EXPECT_EQ(c.min[other], 45);  // no wrap into the neighbouring row or layer
        EXPECT_EQ(c.max[other], 55);
      }
      lowerScent(field, p);
      EXPECT_EQ(changedCells(field, 0.0f).count, 0);
    }
  }
  // In a corner only 6 x 6 x 6 cells remain; the far corner of storage is the last cell.
  ScentField field = zeroField();
  raiseScent(field, {49.0f, 49.0f, 49.0f});
  EXPECT_EQ(changedCells(field, 0.0f).count, 6 * 6 * 6);
  EXPECT_EQ(field.cells.back(), 5.0f);
  EXPECT_EQ(field.cells.size(), 1'000'000u);
}

TEST(ScentFieldTest, PlacingAndRemovingPizzasAddsUp) {
  platform::Random random;
  random.seed(7);
  ScentField field;
  field.fill(random);
  const std::vector<float> start = field.cells;
  raiseScent(field, {0, 0, 0});
  raiseScent(field, {4.0f, 0, 0});  // overlap: x cells 49..55
  EXPECT_NEAR(scentAt(field, {52, 50, 50}), start[(50 * 100 + 50) * 100 + 52] + 10.0f, 1e-5f);
  lowerScent(field, {0, 0, 0});
  EXPECT_NEAR(scentAt(field, {52, 50, 50}), start[(50 * 100 + 50) * 100 + 52] + 5.0f, 1e-5f);
  EXPECT_NEAR(scentAt(field, {46, 50, 50}), start[(50 * 100 + 50) * 100 + 46], 1e-6f);
  lowerScent(field, {4.0f, 0, 0});
  for (int i = 0; i < ScentField::kCellCount; ++i) ASSERT_NEAR(field.cells[i], start[i], 1e-6f) << i;
}

TEST(ScentFieldTest, TrailAddsAFifthUpToOne) {
  const struct {
    float before, after;
  } cases[] = {{0.3f, 0.5f}, {0.85f, 1.0f}, {0.8f, 1.0f}, {5.2f, 1.0f}, {-4.0f, -3.8f}, {1.0f, 1.0f}, {0.0f, 0.2f}};
  for (const auto& c : cases) {
    ScentField field = zeroField();
    field.cells[(10 * 100 + 20) * 100 + 30] = c.before;
    depositTrail(field, {30, 20, 10});
    EXPECT_FLOAT_EQ(field.cells[(10 * 100 + 20) * 100 + 30], c.after) << c.before;
  }
  // A pizza's cell drops to 1 at the first ant, and ends at -4 once the pizza is gone.
  ScentField field = zeroField();
  raiseScent(field, {0, 0, 0});
  depositTrail(field, {50, 50, 50});
  EXPECT_EQ(scentAt(field, {50, 50, 50}), 1.0f);
  lowerScent(field, {0, 0, 0});
  EXPECT_EQ(scentAt(field, {50, 50, 50}), -4.0f);
  // Outside the grid the trail writes nothing.
  ScentField outside = zeroField();
  for (ScentCell cell : {ScentCell{100, 0, 0}, ScentCell{-1, 50, 50}, ScentCell{0, 0, 100}})
    depositTrail(outside, cell);
  EXPECT_EQ(changedCells(outside, 0.0f).count, 0);
}

}  // namespace
