/*
 * Places loaded mesh objects in the kitchen and works their doors. The constructor builds the
 * model matrix first, because the collider boxes are moved by it once, straight into world space;
 * requestToggle later only flips closed and notes the time.
 */
#include "scene/world_object.h"

#include <cmath>

#include "platform/log.h"
#include "scene/mesh_object.h"

WorldObject::WorldObject(MeshObject* body_, MeshObject* closedPart_, MeshObject* openPart_, Vec3 position_,
                         float a1, float a2, float a3, bool isPizza_)
    : isPizza(isPizza_), position(position_), body(body_), closedPart(closedPart_), openPart(openPart_) {
  // model = T(position) x Rz(a2) x Ry(a1) x Rx(a3), written out term by term.
  const float c1 = std::cos(a1), s1 = std::sin(a1);
  const float c2 = std::cos(a2), s2 = std::sin(a2);
  const float c3 = std::cos(a3), s3 = std::sin(a3);
  // With a2 and a3 zero, as for the kitchen's rows, this leaves a turn about y: a1 = pi / 2 takes
  // local x to -z.
  model = Mat4::identity();
  model.at(0, 0) = c1 * c2;
  model.at(0, 1) = c2 * s1 * s3 - c3 * s2;
  model.at(0, 2) = c2 * s1 * c3 + s3 * s2;
  model.at(1, 0) = c1 * s2;
  model.at(1, 1) = s2 * s1 * s3 + c3 * c2;
  model.at(1, 2) = s2 * s1 * c3 - s3 * c2;
  model.at(2, 0) = -s1;
  model.at(2, 1) = s3 * c1;
  model.at(2, 2) = c3 * c1;
  model.at(0, 3) = position.x;
  model.at(1, 3) = position.y;
  model.at(2, 3) = position.z;

  // The open door is never tested, so its boxes stay where they were read.
  for (MeshObject* part : {body, closedPart}) {
    if (!part) continue;
    for (int i = 0; i < part->colliderCount; ++i) transformBox(part->colliders[i], model);
  }
}

WorldObject::~WorldObject() {
  delete body;
  delete closedPart;
  delete openPart;
  delete trigger;
}

void requestToggle(WorldObject& object, float now) {
  const float diff = now - object.lastToggleTime;
  // A difference of exactly 3 passes. A refused request leaves lastToggleTime alone, so repeated
  // requests do not prolong the wait.
  if (diff < kToggleCoolDown) {
    platform::log("Cool down: %f", static_cast<double>(diff));
    return;
  }
  if (object.closed && object.openPart) {
    object.closed = false;
  } else if (!object.closed && object.closedPart) {
    object.closed = true;
  }
  object.lastToggleTime = now;  // also when nothing could change
}
