#include <limits>

#include "scene/mesh_object.h"
#include "scene/scene.h"
#include "scene/world_object.h"

// Only strictly nearer hits take over, so ties go to what was tested first: world objects in
// list order, then the room pieces.
PickResult pickRay(const Scene& scene, Vec3 origin, Vec3 direction) {
  PickResult result;
  result.distance = std::numeric_limits<float>::infinity();
  auto test = [&](const MeshObject* mesh, WorldObject* owner) {
    Vec3 normal;
    const float t = rayHitsMeshObject(mesh, origin, direction, normal);
    if (t < result.distance) {
      result.distance = t;
      result.normal = normal;
      result.object = owner;
    }
  };
  for (int slot = 0; slot < kWorldObjectSlots && scene.worldObjects[slot]; ++slot) {
    WorldObject* object = scene.worldObjects[slot];
    if (!object->active) continue;
    test(object->body, object);
    // An open door is never hit; the body behind it is.
    if (object->closedPart && object->closed) test(object->closedPart, object);
  }
  for (int slot = 0; slot < kRoomPieceSlots && scene.roomPieces[slot]; ++slot) test(scene.roomPieces[slot], nullptr);
  return result;
}
