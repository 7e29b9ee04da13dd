// The kitchen: the room's six pieces and the 21 objects, built in a fixed order (it is the
// drawing order and the pick's tie order, and the log shows it).
#include "scene/kitchen_layout.h"

#include "platform/log.h"
#include "scene/mesh_object.h"
#include "scene/scene.h"
#include "scene/world_object.h"

namespace {

constexpr const char* kFridgeTexture = "Data/Textures/fridgeAndCupboardTexture.png";
constexpr const char* kFurnitureTexture = "Data/Textures/LightFurnitureTexture.png";
constexpr const char* kCupboard = "Data/Meshes/cupboard.obj";
constexpr const char* kCupboardCollider = "Data/Meshes/cupboard_collider.obj";
constexpr const char* kChair = "Data/Meshes/chair.obj";
constexpr const char* kChairCollider = "Data/Meshes/chair_collider.obj";

}  // namespace

const RoomPiece kRoomPieces[kRoomPieceCount] = {
    {"Data/Meshes/room_floor.obj", "Data/Meshes/room_floor_collider.obj", "Data/Textures/marble_tile.png"},
    {"Data/Meshes/room_wall1.obj", "Data/Meshes/room_wall1_collider.obj", "Data/Textures/omi_tapete.png"},
    {"Data/Meshes/room_wall2.obj", "Data/Meshes/room_wall2_collider.obj", "Data/Textures/omi_tapete.png"},
    {"Data/Meshes/room_wall3.obj", "Data/Meshes/room_wall3_collider.obj", "Data/Textures/omi_tapete.png"},
    {"Data/Meshes/room_wall4.obj", "Data/Meshes/room_wall4_collider.obj", "Data/Textures/omi_tapete.png"},
    {"Data/Meshes/room_ceiling.obj", "Data/Meshes/room_ceiling_collider.obj", "Data/Textures/ceilingTexture.png"},
};

const KitchenRow kKitchenRows[kKitchenObjectCount] = {
    {"Data/Meshes/fridge_body.obj", "Data/Meshes/fridge_body_collider.obj", "Data/Meshes/fridge_door.obj",
     "Data/Meshes/fridge_door_collider.obj", "Data/Meshes/fridge_door_open.obj", kFridgeTexture, {6, 0, 0}, -kHalfPi,
     "Data/Meshes/fridge_trigger.obj"},
    {kCupboard, kCupboardCollider, nullptr, nullptr, nullptr, kFridgeTexture, {0, 0, 0}, kPi, nullptr},
    {"Data/Meshes/cake.obj", "Data/Meshes/cake_collider.obj", nullptr, nullptr, nullptr, "Data/Textures/CakeTexture.png",
     {0, 0, 0}, kPi, nullptr},
    {kChair, kChairCollider, nullptr, nullptr, nullptr, kFurnitureTexture, {5, 0, 5}, 0, nullptr},
    {kChair, kChairCollider, nullptr, nullptr, nullptr, kFurnitureTexture, {5, 0, 8}, kPi, nullptr},
    {kChair, kChairCollider, nullptr, nullptr, nullptr, kFurnitureTexture, {6.5f, 0, 6.5f}, -kHalfPi, nullptr},
    {kChair, kChairCollider, nullptr, nullptr, nullptr, kFurnitureTexture, {3.5f, 0, 6.5f}, kHalfPi, nullptr},
    {"Data/Meshes/table.obj", "Data/Meshes/table_collider.obj", nullptr, nullptr, nullptr, kFurnitureTexture,
     {5, 0, 6.5f}, 0, nullptr},
    {"Data/Meshes/oven_body.obj", "Data/Meshes/oven_body_collider.obj", "Data/Meshes/oven_door.obj",
     "Data/Meshes/oven_door_collider.obj", "Data/Meshes/oven_door_open.obj", "Data/Textures/ovenTexture.png",
     {2, 0, 0}, kPi, "Data/Meshes/oven_trigger.obj"},
    {"Data/Meshes/stove.obj", "Data/Meshes/stove_collider.obj", nullptr, nullptr, nullptr,
     "Data/Textures/stoveTexture_off.png", {2, 0, 0}, kPi, "Data/Meshes/stove_trigger.obj"},
    {"Data/Meshes/microwave_body.obj", "Data/Meshes/microwave_body_collider.obj", "Data/Meshes/microwave_door.obj",
     "Data/Meshes/microwave_door_collider.obj", "Data/Meshes/microwave_door_open.obj",
     "Data/Textures/microwaveTexture.png", {4, 1.4f, 0}, -kHalfPi, "Data/Meshes/microwave_trigger.obj"},
    {kCupboard, kCupboardCollider, nullptr, nullptr, nullptr, kFridgeTexture, {4, 0, 0}, kPi, nullptr},
    {"Data/Meshes/wash.obj", "Data/Meshes/wash_collider.obj", nullptr, nullptr, nullptr, "Data/Textures/white.png",
     {-2, 0, 0}, kPi, "Data/Meshes/wash_trigger.obj"},
    {kCupboard, kCupboardCollider, nullptr, nullptr, nullptr, kFridgeTexture, {-4, 0, 0}, kPi, nullptr},
    {kCupboard, kCupboardCollider, nullptr, nullptr, nullptr, kFridgeTexture, {4, 0, 13.5f}, 0, nullptr},
    {kCupboard, kCupboardCollider, nullptr, nullptr, nullptr, kFridgeTexture, {2, 0, 13.5f}, 0, nullptr},
    {kCupboard, kCupboardCollider, nullptr, nullptr, nullptr, kFridgeTexture, {0, 0, 13.5f}, 0, nullptr},
    {kCupboard, kCupboardCollider, nullptr, nullptr, nullptr, kFridgeTexture, {-2, 0, 13.5f}, 0, nullptr},
    {kCupboard, kCupboardCollider, nullptr, nullptr, nullptr, kFridgeTexture, {-4, 0, 13.5f}, 0, nullptr},
    {"Data/Meshes/credits.obj", nullptr, nullptr, nullptr, nullptr, "Data/Textures/creditsTexture.png",
     {-7.95f, 5, 7}, -kHalfPi, nullptr},
    {"Data/Meshes/lamp.obj", nullptr, nullptr, nullptr, nullptr, "Data/Textures/lampTexture.png", {0, 9, 7}, 0,
     nullptr},
};

namespace {

// Slots [first, last] built together: all their mesh objects, then all their world objects,
// then all their triggers.
struct Batch {
  int first, last;
};

struct Group {
  const char* logLine;
  int batchCount;
  Batch batches[4];
};

// The "cupboard" group builds slot 13 on its own, then 14 to 18 together, then 19 and 20.
const Group kGroups[] = {
    {"Load fridge", 1, {{0, 0}}},
    {"Load cupboard and cake", 1, {{1, 2}}},
    {"Load chair", 1, {{3, 6}}},
    {"Load table", 1, {{7, 7}}},
    {"Load oven", 1, {{8, 9}}},
    {"Load microwave", 1, {{10, 11}}},
    {"Load wash", 1, {{12, 12}}},
    {"Load cupboard", 4, {{13, 13}, {14, 18}, {19, 19}, {20, 20}}},
};

struct Parts {
  MeshObject* body = nullptr;
  MeshObject* door = nullptr;
  MeshObject* openDoor = nullptr;
};

void buildBatch(Scene& scene, Batch batch, const platform::VertexStructure& structure) {
  Parts parts[kKitchenObjectCount];
  for (int slot = batch.first; slot <= batch.last; ++slot) {
    const KitchenRow& row = kKitchenRows[slot];
    parts[slot].body = new MeshObject(row.body, row.bodyCollider, row.texture, structure);
    if (row.door) parts[slot].door = new MeshObject(row.door, row.doorCollider, row.texture, structure);
    if (row.openDoor) parts[slot].openDoor = new MeshObject(row.openDoor, nullptr, row.texture, structure);
  }
  for (int slot = batch.first; slot <= batch.last; ++slot) {
    const KitchenRow& row = kKitchenRows[slot];
    scene.worldObjects[slot] = new WorldObject(parts[slot].body, parts[slot].door, parts[slot].openDoor,
                                               row.position, row.angle, 0.0f, 0.0f, false);
  }
  for (int slot = batch.first; slot <= batch.last; ++slot) {
    WorldObject& owner = *scene.worldObjects[slot];
    const char* trigger = kKitchenRows[slot].trigger;
    if (trigger) owner.trigger = new Trigger(trigger, owner.model, 1.0f, structure);
  }
}

}  // namespace

void buildKitchen(Scene& scene, const platform::VertexStructure& meshVertexStructure) {
  scene.roomMatrix = Mat4::translation(kRoomOffset);
  int piece = 0;
  for (const RoomPiece& row : kRoomPieces) {
    MeshObject* mesh = new MeshObject(row.mesh, row.collider, row.texture, meshVertexStructure);
    scene.roomPieces[piece++] = mesh;
    // Each room collider file holds one box.
    if (mesh->colliderCount > 0) transformBox(mesh->colliders[0], scene.roomMatrix);
  }
  scene.roomPieces[piece] = nullptr;

  for (const Group& group : kGroups) {
    platform::log("%s", group.logLine);
    for (int i = 0; i < group.batchCount; ++i) buildBatch(scene, group.batches[i], meshVertexStructure);
  }
  scene.worldObjects[kFirstPizzaSlot] = nullptr;
  scene.pickedObject = nullptr;
}

void releaseKitchen(Scene& scene) {
  for (WorldObject*& object : scene.worldObjects) {
    delete object;
    object = nullptr;
  }
  for (MeshObject*& piece : scene.roomPieces) {
    delete piece;
    piece = nullptr;
  }
  scene.pizzaCount = 0;
  scene.pickedObject = nullptr;
}
