#pragma once
// A small kitchen of boxes for the ants, and a colony that needs no data files.
#include <memory>
#include <vector>

#include "colony/colony.h"
#include "scene/mesh_object.h"
#include "scene/scene.h"
#include "scene/world_object.h"
#include "support/box_objects.h"

using support::boxObject;
using support::boxTrigger;
using support::makeBox;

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
    object.trigger = boxTrigger(trigger);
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
