// The generated kitchen and pizza files, read with the game's own OBJ reader from the run folder:
// collider boxes that enclose their meshes, triggers where the ants should die, furniture standing
// on the floor and facing the room, lean meshes, and textures the GPU can take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "render/math.h"
#include "scene/kitchen_layout.h"
#include "scene/mesh_loader.h"
#include "scene/world_object.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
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

// "Data/Meshes/chair.obj" -> "chair": the files' names as the generator writes them.
std::string nameOf(const char* path) { return std::filesystem::path(path).stem().string(); }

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

// A local box placed by the model matrix of a world object at `at`, turned about y by `angle`.
Bounds place(const Bounds& b, Vec3 at, float angle) {
  const Mat4 model = WorldObject(nullptr, nullptr, nullptr, at, angle, 0, 0, false).model;
  Bounds w;
  for (int k = 0; k < 8; ++k) {
    const Vec3 p{(k & 1) ? b.hi.x : b.lo.x, (k & 2) ? b.hi.y : b.lo.y, (k & 4) ? b.hi.z : b.lo.z};
    w.add(transformPoint(model, p));
  }
  return w;
}

Vec3 centre(const Bounds& b) { return {(b.lo.x + b.hi.x) / 2, (b.lo.y + b.hi.y) / 2, (b.lo.z + b.hi.z) / 2}; }

Bounds worldBounds(const std::string& name, Vec3 at, float angle) {
  return place(meshBounds(mesh(name)), at, angle);
}
Bounds worldBounds(const KitchenRow& row, const char* part) { return worldBounds(nameOf(part), row.position, row.angle); }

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

// Every mesh the game reads with a collider file, as (mesh, collider) names: the room's pieces,
// the kitchen's bodies and closed doors, and the pizza.
std::vector<std::pair<std::string, std::string>> meshesWithColliders() {
  std::vector<std::pair<std::string, std::string>> list;
  for (const RoomPiece& piece : kRoomPieces) list.push_back({nameOf(piece.mesh), nameOf(piece.collider)});
  for (const KitchenRow& row : kKitchenRows) {
    if (row.bodyCollider) list.push_back({nameOf(row.body), nameOf(row.bodyCollider)});
    if (row.doorCollider) list.push_back({nameOf(row.door), nameOf(row.doorCollider)});
  }
  list.push_back({"pizza", "pizza_collider"});
  return list;
}

TEST(KitchenAssets, ColliderBoxesEncloseTheirMeshes) {
  for (const auto& [name, collider] : meshesWithColliders()) {
    SCOPED_TRACE(name);
    const Bounds m = meshBounds(mesh(name));
    const std::vector<Bounds> groups = boxes(collider);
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
  for (const RoomPiece& piece : kRoomPieces) EXPECT_EQ(boxes(nameOf(piece.collider)).size(), 1u) << piece.mesh;
}

TEST(KitchenAssets, TriggersSitWhereAntsShouldDie) {
  int triggers = 0;
  for (const KitchenRow& row : kKitchenRows) {
    if (!row.trigger) continue;
    ++triggers;
    const std::string name = nameOf(row.trigger);
    SCOPED_TRACE(name);
    const std::vector<Bounds> t = boxes(name);
    ASSERT_EQ(t.size(), 1u);
    const Bounds body = meshBounds(mesh(nameOf(row.body)));
    if (name == "stove_trigger") {
      // The stove's volume rests on its top, over its plates.
      EXPECT_NEAR(t[0].lo.y, 1.4f, 0.05f);
      EXPECT_GT(t[0].hi.y, body.hi.y + 0.1f);
      EXPECT_TRUE(t[0].lo.x >= body.lo.x && t[0].hi.x <= body.hi.x && t[0].lo.z >= body.lo.z && t[0].hi.z <= body.hi.z);
      continue;
    }
    // Inside the cabinets and in the basin: the whole box within the body's box.
    EXPECT_TRUE(body.contains(t[0]));
    EXPECT_GT(t[0].hi.y - t[0].lo.y, 0.2f);
    // The basin is below the worktop: the wash's volume must be open to ants walking on it.
    if (name == "wash_trigger") {
      EXPECT_LT(t[0].lo.y, 1.4f);
    }
  }
  EXPECT_EQ(triggers, 5);  // fridge, oven, stove, microwave, wash
}

TEST(KitchenAssets, FurnitureStandsInAClosedRoom) {
  const Bounds room = roomInside();
  EXPECT_NEAR(room.lo.y, -1, 1e-4);  // the ants' floor plane
  const Vec3 camera{-5.5f, 6, 10};
  EXPECT_TRUE(room.contains({camera, camera}, 0));
  for (const KitchenRow& row : kKitchenRows) {
    const std::string name = nameOf(row.body);
    SCOPED_TRACE(name);
    const Bounds w = worldBounds(row, row.body);
    EXPECT_TRUE(room.contains(w)) << "reaches through a wall";
    if (name == "cake" || name == "microwave_body") {
      // Both stand on a worktop 1.4 above the object origin.
      EXPECT_NEAR(w.lo.y, 1.4f, 0.01f);
    } else if (name == "stove") {
      EXPECT_NEAR(w.lo.y, worldBounds("oven_body", row.position, row.angle).hi.y, 0.01f);  // the hob lies on the oven
    } else if (name == "lamp") {
      EXPECT_NEAR(w.hi.y, room.hi.y, 0.01f);  // hangs from the ceiling
    } else if (name == "credits") {
      EXPECT_NEAR(w.lo.x, room.lo.x, 0.02f);  // flat on the left wall
    } else {
      EXPECT_NEAR(w.lo.y, -1, 0.01f);  // reaches down to the floor
    }
  }
  // The microwave's cupboard, the one below it, has its worktop where the microwave's bottom is.
  int cupboardsUnderMicrowaves = 0;
  for (const KitchenRow& microwave : kKitchenRows) {
    if (nameOf(microwave.body) != "microwave_body") continue;
    for (const KitchenRow& row : kKitchenRows) {
      if (nameOf(row.body) != "cupboard" || row.position.x != microwave.position.x ||
          row.position.z != microwave.position.z)
        continue;
      ++cupboardsUnderMicrowaves;
      EXPECT_NEAR(worldBounds(row, row.body).hi.y, 1.4f, 0.01f);
      EXPECT_NEAR(worldBounds(row, row.body).hi.y, worldBounds(microwave, microwave.body).lo.y, 0.01f);
    }
  }
  EXPECT_EQ(cupboardsUnderMicrowaves, 1);
}

TEST(KitchenAssets, AppliancesAndChairsFaceTheRoom) {
  // Closed doors sit on the side facing into the room (+z from the back wall).
  for (const KitchenRow& row : kKitchenRows) {
    if (!row.door) continue;
    SCOPED_TRACE(row.door);
    const Vec3 body = centre(worldBounds(row, row.body)), door = centre(worldBounds(row, row.door));
    EXPECT_GT(door.z, body.z + 0.3f);
    // The open door swings out further into the room.
    ASSERT_NE(row.openDoor, nullptr);
    EXPECT_GT(worldBounds(row, row.openDoor).hi.z, worldBounds(row, row.door).hi.z + 0.3f);
  }
  // A chair's back rest (its highest parts) is on the far side from the table.
  Vec3 table;
  for (const KitchenRow& row : kKitchenRows)
    if (nameOf(row.body) == "table") table = row.position;
  const MeshData chair = mesh("chair");
  Bounds backRest;
  for (int i = 0; i < chair.vertexCount; ++i) {
    if (chair.vertices[i * 8 + 1] > 1.0f) backRest.add({chair.vertices[i * 8], chair.vertices[i * 8 + 1], chair.vertices[i * 8 + 2]});
  }
  int chairs = 0;
  for (const KitchenRow& row : kKitchenRows) {
    if (nameOf(row.body) != "chair") continue;
    ++chairs;
    const Vec3 back = centre(place(backRest, row.position, row.angle));
    EXPECT_GT(distance({back.x, 0, back.z}, table), distance({row.position.x, 0, row.position.z}, table) + 0.3f);
  }
  EXPECT_EQ(chairs, 4);
  // Cupboards on the far row turn their doors to the room too (towards -z).
  int farCupboards = 0;
  for (const KitchenRow& row : kKitchenRows) {
    if (nameOf(row.body) != "cupboard" || row.position.z < kRoomOffset.z) continue;  // the room's far half
    ++farCupboards;
    EXPECT_LT(centre(worldBounds(row, row.body)).z, row.position.z) << "cupboard at x " << row.position.x;
  }
  EXPECT_EQ(farCupboards, 5);
}

TEST(KitchenAssets, MeshesStayLean) {
  int kitchen = 0;
  for (const RoomPiece& piece : kRoomPieces) kitchen += mesh(nameOf(piece.mesh)).triangleCount;
  for (const KitchenRow& row : kKitchenRows) {
    kitchen += mesh(nameOf(row.body)).triangleCount;
    if (row.door) {
      kitchen += std::max(mesh(nameOf(row.door)).triangleCount, mesh(nameOf(row.openDoor)).triangleCount);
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
