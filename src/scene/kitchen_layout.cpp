// The kitchen: the room's six pieces and the 21 objects, built in a fixed order (it is the
// drawing order and the pick's tie order, and the log shows it).
#include "scene/kitchen_layout.h"

#include <algorithm>
#include <string>

#include "platform/image.h"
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

// An entry's index is also its slot in scene.roomPieces, so the table's order is the order of
// building and of testing rays.
const RoomPiece kRoomPieces[kRoomPieceCount] = {
    {"Data/Meshes/room_floor.obj", "Data/Meshes/room_floor_collider.obj", "Data/Textures/marble_tile.png"},
    {"Data/Meshes/room_wall1.obj", "Data/Meshes/room_wall1_collider.obj", "Data/Textures/omi_tapete.png"},
    {"Data/Meshes/room_wall2.obj", "Data/Meshes/room_wall2_collider.obj", "Data/Textures/omi_tapete.png"},
    {"Data/Meshes/room_wall3.obj", "Data/Meshes/room_wall3_collider.obj", "Data/Textures/omi_tapete.png"},
    {"Data/Meshes/room_wall4.obj", "Data/Meshes/room_wall4_collider.obj", "Data/Textures/omi_tapete.png"},
    {"Data/Meshes/room_ceiling.obj", "Data/Meshes/room_ceiling_collider.obj", "Data/Textures/ceilingTexture.png"},
};

// An entry's index is its world object slot, and kGroups below names the entries by that number,
// so inserting or moving a row means renumbering the batches. Example: the microwave is slot 10 at
// (4, 1.4, 0), 1.4 above the position of the cupboard in slot 11.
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
  // Both ends are included, so {3, 6} covers the four chairs and {7, 7} only the table.
  int first, last;
};

struct Group {
  const char* logLine;
  int batchCount;
  // Only the first batchCount entries count. The others are zeroed, which would read as slot 0, so
  // batchCount must match the number of batches written.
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

}  // namespace

// One piece of work of the kitchen's build, in buildKitchen's order: a room piece, a group's
// log line, or one of a batch's slots (its mesh objects, its world object, its trigger; a batch
// builds all its slots' mesh objects, then all their world objects, then all their triggers).
// A texture's first user is preceded by the texture's decoding, a piece of its own.
struct KitchenBuild::Piece {
  enum Kind { Decode, Room, Log, Meshes, World, Trigger, Done } kind;
  int index;                      // the room piece, the group or the slot
  const char* texture = nullptr;  // Decode's
};

// Plans the whole build without loading anything: the constructor only fills pieces_, and step
// later works through it. With the present tables that makes 74 pieces: 12 decodings, 6 room
// pieces, 8 log lines, 21 slots' mesh objects, 21 world objects, 5 triggers and the closing Done.
KitchenBuild::KitchenBuild() {
  std::vector<std::string> decoded;
  auto add = [&](Piece::Kind kind, int index, const char* texture) {
    // The comparison is std::string against text, not pointer against pointer. The wall texture is
    // therefore announced once, ahead of the first wall, and the other three walls add no
    // decoding.
    if (texture && std::find(decoded.begin(), decoded.end(), texture) == decoded.end()) {
      decoded.emplace_back(texture);
      pieces_.push_back({Piece::Decode, index, texture});
    }
    pieces_.push_back({kind, index});
  };
  for (int piece = 0; piece < kRoomPieceCount; ++piece) add(Piece::Room, piece, kRoomPieces[piece].texture);
  int group = 0;
  for (const Group& g : kGroups) {
    add(Piece::Log, group++, nullptr);
    for (int i = 0; i < g.batchCount; ++i) {
      const Batch batch = g.batches[i];
      // Kinds outside, slots inside: batch {8, 9} yields the mesh objects of 8 and 9, then world
      // objects 8 and 9, then triggers 8 and 9. World needs the mesh objects kept in parts_, and
      // Trigger needs the world object's model, so this order of kinds must stay. Slots without a
      // trigger file get no Trigger piece.
      for (Piece::Kind kind : {Piece::Meshes, Piece::World, Piece::Trigger})
        for (int slot = batch.first; slot <= batch.last; ++slot)
          if (kind != Piece::Trigger || kKitchenRows[slot].trigger)
            add(kind, slot, kind == Piece::Meshes ? kKitchenRows[slot].texture : nullptr);
    }
  }
  add(Piece::Done, 0, nullptr);
}

// Defaulted here and not in the header, because destroying the vector needs the complete Piece,
// which the header only declares.
KitchenBuild::~KitchenBuild() = default;

size_t KitchenBuild::size() const { return pieces_.size(); }

// Call it with the same scene each time, since later pieces read what earlier ones stored there,
// and stop once it has returned false: next_ is not checked against the end.
bool KitchenBuild::step(Scene& scene, const platform::VertexStructure& structure) {
  const Piece piece = pieces_[next_++];
  switch (piece.kind) {
    case Piece::Decode: platform::decodeAhead(piece.texture); break;
    case Piece::Room: {
      // The matrix has to stand before the first collider box is moved by it, so the first room
      // piece sets it.
      if (piece.index == 0) scene.roomMatrix = Mat4::translation(kRoomOffset);
      const RoomPiece& row = kRoomPieces[piece.index];
      MeshObject* mesh = new MeshObject(row.mesh, row.collider, row.texture, structure);
      scene.roomPieces[piece.index] = mesh;
      // Each room collider file holds one box.
      if (mesh->colliderCount > 0) transformBox(mesh->colliders[0], scene.roomMatrix);
      // Keeps the list null-terminated after every room piece; the last one, index 5, writes slot
      // 6, the end of the seven-slot array.
      scene.roomPieces[piece.index + 1] = nullptr;
      break;
    }
    case Piece::Log: platform::log("%s", kGroups[piece.index].logLine); break;
    case Piece::Meshes: {
      const KitchenRow& row = kKitchenRows[piece.index];
      Parts& parts = parts_[piece.index];
      // The parts wait in parts_ until the slot's World piece. The open door gets no collider
      // path, so it has no boxes and a ray cannot hit it.
      parts.body = new MeshObject(row.body, row.bodyCollider, row.texture, structure);
      if (row.door) parts.door = new MeshObject(row.door, row.doorCollider, row.texture, structure);
      if (row.openDoor) parts.openDoor = new MeshObject(row.openDoor, nullptr, row.texture, structure);
      break;
    }
    case Piece::World: {
      const KitchenRow& row = kKitchenRows[piece.index];
      const Parts& parts = parts_[piece.index];
      // The world object takes ownership of the parts here; parts_ keeps only plain pointers. Its
      // constructor also moves the boxes of body and door into world space.
      scene.worldObjects[piece.index] =
          new WorldObject(parts.body, parts.door, parts.openDoor, row.position, row.angle, 0.0f, 0.0f, false);
      break;
    }
    case Piece::Trigger: {
      WorldObject& owner = *scene.worldObjects[piece.index];
      owner.trigger = new Trigger(kKitchenRows[piece.index].trigger, owner.model, 1.0f, structure);
      break;
    }
    case Piece::Done:
      // Slot 21 directly follows the last kitchen object, so this null ends the list while there
      // are no pizzas.
      scene.worldObjects[kFirstPizzaSlot] = nullptr;
      scene.pickedObject = nullptr;
      break;
  }
  return next_ < pieces_.size();
}

void buildKitchen(Scene& scene, const platform::VertexStructure& meshVertexStructure) {
  KitchenBuild build;
  while (build.step(scene, meshVertexStructure)) {
  }
}

void releaseKitchen(Scene& scene) {
  // Goes through all slots instead of stopping at the first null; deleting null does nothing.
  // Clearing each slot means a second call finds nothing left to delete.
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
