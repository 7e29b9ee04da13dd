// The generated kitchen and pizza files, read with the game's own OBJ reader from the run folder:
// collider boxes that enclose their meshes, triggers where the ants should die, furniture standing
// on the floor and facing the room, lean meshes, and textures the GPU can take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "render/math.h"
#include "scene/mesh_loader.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kPi = 3.14159265358979f;
const std::string kMeshes = "Data/Meshes/";

struct Bounds {
  Vec3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
  void add(Vec3 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  bool contains(const Bounds& b, float slack = 1e-4f) const {
    return b.lo.x >= lo.x - slack && b.lo.y >= lo.y - slack && b.lo.z >= lo.z - slack && b.hi.x <= hi.x + slack &&
           b.hi.y <= hi.y + slack && b.hi.z <= hi.z + slack;
  }
};

float distance(Vec3 a, Vec3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }

MeshData mesh(const std::string& name) { return loadMeshData((kMeshes + name + ".obj").c_str()); }

Bounds meshBounds(const MeshData& m) {
  Bounds b;
  for (int i = 0; i < m.vertexCount; ++i) b.add({m.vertices[i * 8], m.vertices[i * 8 + 1], m.vertices[i * 8 + 2]});
  return b;
}

// Every non-empty group of a collider or trigger file, as the game reads them.
std::vector<Bounds> boxes(const std::string& file) {
  std::vector<Bounds> result;
  const std::string path = kMeshes + file + ".obj";
  int cursor = 0;
  do {
    float lo[4] = {kInf, kInf, kInf, 1}, hi[4] = {-kInf, -kInf, -kInf, 1};
    readColliderBox(path.c_str(), lo, hi, cursor);
    if (lo[0] != kInf) result.push_back({{lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]}});
  } while (cursor >= 0);
  return result;
}

// A local box turned about y by `angle` (the world objects' rotation) and moved to `at`.
Bounds place(const Bounds& b, Vec3 at, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  Bounds w;
  for (int k = 0; k < 8; ++k) {
    const Vec3 p{(k & 1) ? b.hi.x : b.lo.x, (k & 2) ? b.hi.y : b.lo.y, (k & 4) ? b.hi.z : b.lo.z};
    w.add({c * p.x + s * p.z + at.x, p.y + at.y, -s * p.x + c * p.z + at.z});
  }
  return w;
}

Vec3 centre(const Bounds& b) { return {(b.lo.x + b.hi.x) / 2, (b.lo.y + b.hi.y) / 2, (b.lo.z + b.hi.z) / 2}; }

// The room's pieces are placed by the room matrix, a plain move.
const Vec3 kRoomOffset{0, -1, 6.5f};
const char* const kRoomPieces[] = {"room_floor", "room_wall1", "room_wall2", "room_wall3", "room_wall4", "room_ceiling"};

struct Placed {
  const char* body;
  const char* door;  // closed door; its open variant is <door>_open
  Vec3 at;
  float angle;
};
const Placed kKitchen[] = {
    {"fridge_body", "fridge_door", {6, 0, 0}, -kPi / 2},   {"cupboard", nullptr, {0, 0, 0}, kPi},
    {"cake", nullptr, {0, 0, 0}, kPi},                      {"chair", nullptr, {5, 0, 5}, 0},
    {"chair", nullptr, {5, 0, 8}, kPi},                     {"chair", nullptr, {6.5f, 0, 6.5f}, -kPi / 2},
    {"chair", nullptr, {3.5f, 0, 6.5f}, kPi / 2},           {"table", nullptr, {5, 0, 6.5f}, 0},
    {"oven_body", "oven_door", {2, 0, 0}, kPi},             {"stove", nullptr, {2, 0, 0}, kPi},
    {"microwave_body", "microwave_door", {4, 1.4f, 0}, -kPi / 2}, {"cupboard", nullptr, {4, 0, 0}, kPi},
    {"wash", nullptr, {-2, 0, 0}, kPi},                     {"cupboard", nullptr, {-4, 0, 0}, kPi},
    {"cupboard", nullptr, {4, 0, 13.5f}, 0},                {"cupboard", nullptr, {2, 0, 13.5f}, 0},
    {"cupboard", nullptr, {0, 0, 13.5f}, 0},                {"cupboard", nullptr, {-2, 0, 13.5f}, 0},
    {"cupboard", nullptr, {-4, 0, 13.5f}, 0},               {"credits", nullptr, {-7.95f, 5, 7}, -kPi / 2},
    {"lamp", nullptr, {0, 9, 7}, 0},
};

Bounds worldBounds(const char* name, Vec3 at, float angle) { return place(meshBounds(mesh(name)), at, angle); }

Bounds roomInside() {
  // Inner faces: the floor's top, the walls' inner sides, the ceiling's underside.
  Bounds floor = meshBounds(mesh("room_floor")), ceiling = meshBounds(mesh("room_ceiling"));
  Bounds back = meshBounds(mesh("room_wall1")), right = meshBounds(mesh("room_wall2"));
  Bounds front = meshBounds(mesh("room_wall3")), left = meshBounds(mesh("room_wall4"));
  Bounds in;
  in.lo = {left.hi.x + kRoomOffset.x, floor.hi.y + kRoomOffset.y, back.hi.z + kRoomOffset.z};
  in.hi = {right.lo.x + kRoomOffset.x, ceiling.lo.y + kRoomOffset.y, front.lo.z + kRoomOffset.z};
  return in;
}

TEST(KitchenAssets, ColliderBoxesEncloseTheirMeshes) {
  const char* const withColliders[] = {"room_floor", "room_wall1", "room_wall2", "room_wall3", "room_wall4",
                                       "room_ceiling", "fridge_body", "fridge_door", "cupboard", "cake", "chair",
                                       "table", "oven_body", "oven_door", "stove", "microwave_body",
                                       "microwave_door", "wash", "pizza"};
  for (const char* name : withColliders) {
    SCOPED_TRACE(name);
    const Bounds m = meshBounds(mesh(name));
    const std::vector<Bounds> groups = boxes(std::string(name) + "_collider");
    ASSERT_GE(groups.size(), 1u);
    EXPECT_LE(groups.size(), 15u);
    Bounds all;
    for (const Bounds& g : groups) {
      all.add(g.lo);
      all.add(g.hi);
      EXPECT_TRUE(m.contains(g)) << "a box sticks out of the mesh";
    }
    // The two distances of the game's "Object has %i collider, diff %f / %f" line.
    EXPECT_LT(distance(m.hi, all.hi), 0.05f);
    EXPECT_LT(distance(m.lo, all.lo), 0.05f);
  }
  for (const char* piece : kRoomPieces) EXPECT_EQ(boxes(std::string(piece) + "_collider").size(), 1u) << piece;
}

TEST(KitchenAssets, TriggersSitWhereAntsShouldDie) {
  struct Case {
    const char* trigger;
    const char* body;
  };
  // Inside the cabinets and in the basin: the whole first box within the body's box.
  for (const Case& c : {Case{"fridge", "fridge_body"}, Case{"oven", "oven_body"}, Case{"microwave", "microwave_body"},
                        Case{"wash", "wash"}}) {
    SCOPED_TRACE(c.trigger);
    const std::vector<Bounds> t = boxes(std::string(c.trigger) + "_trigger");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(meshBounds(mesh(c.body)).contains(t[0]));
    EXPECT_GT(t[0].hi.y - t[0].lo.y, 0.2f);
  }
  // The stove's volume rests on its top, over its plates.
  const Bounds stove = meshBounds(mesh("stove"));
  const Bounds over = boxes("stove_trigger").at(0);
  EXPECT_NEAR(over.lo.y, 1.4f, 0.05f);
  EXPECT_GT(over.hi.y, stove.hi.y + 0.1f);
  EXPECT_TRUE(over.lo.x >= stove.lo.x && over.hi.x <= stove.hi.x && over.lo.z >= stove.lo.z && over.hi.z <= stove.hi.z);
  // The basin is below the worktop: the wash's volume must be open to ants walking on it.
  EXPECT_LT(boxes("wash_trigger").at(0).lo.y, 1.4f);
}

TEST(KitchenAssets, FurnitureStandsInAClosedRoom) {
  const Bounds room = roomInside();
  EXPECT_NEAR(room.lo.y, -1, 1e-4);  // the ants' floor plane
  const Vec3 camera{-5.5f, 6, 10};
  EXPECT_TRUE(room.contains({camera, camera}, 0));
  for (const Placed& p : kKitchen) {
    SCOPED_TRACE(p.body);
    const Bounds w = worldBounds(p.body, p.at, p.angle);
    EXPECT_TRUE(room.contains(w)) << "reaches through a wall";
    const std::string name = p.body;
    if (name == "cake" || name == "microwave_body") {
      // Both stand on a worktop 1.4 above the object origin.
      EXPECT_NEAR(w.lo.y, 1.4f, 0.01f);
    } else if (name == "stove") {
      EXPECT_NEAR(w.lo.y, worldBounds("oven_body", p.at, p.angle).hi.y, 0.01f);  // the hob lies on the oven
    } else if (name == "lamp") {
      EXPECT_NEAR(w.hi.y, room.hi.y, 0.01f);  // hangs from the ceiling
    } else if (name == "credits") {
      EXPECT_NEAR(w.lo.x, room.lo.x, 0.02f);  // flat on the left wall
    } else {
      EXPECT_NEAR(w.lo.y, -1, 0.01f);  // reaches down to the floor
    }
  }
  // The microwave's cupboard has its worktop where the microwave's bottom is.
  EXPECT_NEAR(worldBounds("cupboard", {4, 0, 0}, kPi).hi.y, 1.4f, 0.01f);
}

TEST(KitchenAssets, AppliancesAndChairsFaceTheRoom) {
  // Closed doors sit on the side facing into the room (+z from the back wall).
  for (const Placed& p : kKitchen) {
    if (!p.door) continue;
    SCOPED_TRACE(p.door);
    const Vec3 body = centre(worldBounds(p.body, p.at, p.angle)), door = centre(worldBounds(p.door, p.at, p.angle));
    EXPECT_GT(door.z, body.z + 0.3f);
    // The open door swings out further into the room.
    EXPECT_GT(worldBounds((std::string(p.door) + "_open").c_str(), p.at, p.angle).hi.z,
              worldBounds(p.door, p.at, p.angle).hi.z + 0.3f);
  }
  // A chair's back rest (its highest parts) is on the far side from the table.
  const Vec3 table{5, 0, 6.5f};
  const MeshData chair = mesh("chair");
  Bounds backRest;
  for (int i = 0; i < chair.vertexCount; ++i) {
    if (chair.vertices[i * 8 + 1] > 1.0f) backRest.add({chair.vertices[i * 8], chair.vertices[i * 8 + 1], chair.vertices[i * 8 + 2]});
  }
  for (const Placed& p : kKitchen) {
    if (std::string(p.body) != "chair") continue;
    const Vec3 back = centre(place(backRest, p.at, p.angle));
    EXPECT_GT(distance({back.x, 0, back.z}, table), distance({p.at.x, 0, p.at.z}, table) + 0.3f);
  }
  // Cupboards on the far row turn their doors to the room too (towards -z).
  const Vec3 row = centre(worldBounds("cupboard", {0, 0, 13.5f}, 0));
  EXPECT_LT(row.z, 13.5f);
}

TEST(KitchenAssets, MeshesStayLean) {
  int kitchen = 0;
  for (const char* piece : kRoomPieces) kitchen += mesh(piece).triangleCount;
  for (const Placed& p : kKitchen) {
    kitchen += mesh(p.body).triangleCount;
    if (p.door) {
      kitchen += std::max(mesh(p.door).triangleCount, mesh(std::string(p.door) + "_open").triangleCount);
    }
  }
  EXPECT_LE(kitchen, 30000);
  const MeshData pizza = mesh("pizza");
  EXPECT_LE(pizza.triangleCount, 300);
  std::printf("kitchen %d triangles, pizza %d\n", kitchen, pizza.triangleCount);
}

TEST(KitchenAssets, EveryVertexCarriesItsUvAndNormal) {
  const char* const all[] = {"fridge_body", "fridge_door", "fridge_door_open", "cupboard", "cake", "chair", "table",
                             "oven_body", "oven_door", "oven_door_open", "stove", "microwave_body",
                             "microwave_door", "microwave_door_open", "wash", "credits", "lamp", "pizza",
                             "room_floor", "room_wall1", "room_ceiling"};
  for (const char* name : all) {
    SCOPED_TRACE(name);
    const MeshData m = mesh(name);
    ASSERT_GT(m.triangleCount, 0);
    const bool room = std::string(name).rfind("room_", 0) == 0;
    for (int i = 0; i < m.vertexCount; ++i) {
      const float* v = &m.vertices[i * 8];
      EXPECT_NEAR(v[5] * v[5] + v[6] * v[6] + v[7] * v[7], 1.0f, 1e-3f) << "vertex " << i << " has no normal";
      if (room) continue;  // the room repeats its textures
      // Furniture may be drawn with clamped addressing.
      EXPECT_TRUE(v[3] >= 0 && v[3] <= 1 && v[4] >= 0 && v[4] <= 1) << "vertex " << i << " uv " << v[3] << " " << v[4];
    }
  }
}

TEST(KitchenAssets, PizzaLiesFlatOnItsUnderside) {
  const Bounds b = meshBounds(mesh("pizza"));
  EXPECT_NEAR(b.lo.y, 0, 1e-5);
  EXPECT_LT(b.hi.y, 0.1f);
  EXPECT_NEAR(b.hi.x - b.lo.x, b.hi.z - b.lo.z, 0.01f);
  EXPECT_GE(b.hi.x - b.lo.x, 0.6f);
  EXPECT_LE(b.hi.x - b.lo.x, 0.8f);
  EXPECT_EQ(boxes("pizza_collider").size(), 1u);
}

// Width and height from a PNG's header.
bool pngSize(const std::string& path, uint32_t& w, uint32_t& h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  if (head[1] != 'P' || head[12] != 'I' || head[13] != 'H') return false;
  w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
  h = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
  return true;
}

TEST(KitchenAssets, TexturesArePowersOfTwo) {
  const char* const textures[] = {"marble_tile", "omi_tapete", "ceilingTexture", "fridgeAndCupboardTexture",
                                  "CakeTexture", "LightFurnitureTexture", "ovenTexture", "stoveTexture_off",
                                  "microwaveTexture", "white", "creditsTexture", "lampTexture", "black", "pizza"};
  for (const char* name : textures) {
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(pngSize(std::string("Data/Textures/") + name + ".png", w, h)) << name;
    EXPECT_TRUE(w >= 4 && (w & (w - 1)) == 0 && h >= 4 && (h & (h - 1)) == 0) << name << " " << w << "x" << h;
  }
}

}  // namespace
