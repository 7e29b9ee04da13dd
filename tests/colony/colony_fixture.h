#pragma once
// A small kitchen of boxes for the ants, and a colony that needs no data files.
#include <memory>
#include <vector>

#include "colony/colony.h"
#include "scene/mesh_object.h"
#include "scene/scene.h"
#include "scene/world_object.h"

inline Collider makeBox(Vec3 min, Vec3 max) {
  Collider box;
  box.min[0] = min.x, box.min[1] = min.y, box.min[2] = min.z;
  box.max[0] = max.x, box.max[1] = max.y, box.max[2] = max.z;
  return box;
}

inline MeshObject* boxObject(std::initializer_list<Collider> boxes) {
  auto* object = new MeshObject;
  for (const Collider& box : boxes) object->colliders[object->colliderCount++] = box;
  return object;
}

// Owns what it puts into the scene's lists; boxes are given in world space.
class BoxKitchen {
 public:
  ~BoxKitchen() {
    for (WorldObject* object : scene.worldObjects) delete object;
    for (MeshObject* piece : scene.roomPieces) delete piece;
  }

  WorldObject& addObject(MeshObject* body, MeshObject* closedPart = nullptr, MeshObject* openPart = nullptr) {
    auto* object = new WorldObject(body, closedPart, openPart, {0, 0, 0}, 0, 0, 0, false);
    scene.worldObjects[objectCount++] = object;
    return *object;
  }

  WorldObject& addAppliance(Collider trigger, bool withDoor) {
    WorldObject& object = withDoor ? addObject(nullptr, boxObject({}), boxObject({})) : addObject(nullptr);
    object.trigger = new Trigger;
    object.trigger->box = trigger;
    object.trigger->hasBox = true;
    return object;
  }

  void addRoomPiece(MeshObject* piece) { scene.roomPieces[roomPieceCount++] = piece; }

  Scene scene;

 private:
  int objectCount = 0;
  int roomPieceCount = 0;
};

// A colony with a scent field of zeros and the given ants, without meshes or buffers.
inline Colony bareColony(int antCount = 1) {
  Colony colony;
  colony.ants.assign(antCount, Ant{});
  colony.scentField.cells.assign(ScentField::kCellCount, 0.0f);
  return colony;
}

inline float& cellAt(ScentField& field, int x, int y, int z) {
  return field.cells[ScentField::storageIndex(x, y, z)];
}
