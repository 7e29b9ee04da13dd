#pragma once
#include "platform/graphics.h"
#include "render/math.h"
#include "scene/collider.h"
#include "scene/mesh_loader.h"

struct MeshObject;

// A volume in which ants die; of a trigger the game uses only its box.
struct Trigger : TexturedMesh {
  Trigger(const char* path, const Mat4& m, float scale, const platform::VertexStructure& structure);

  Collider box;
  bool hasBox = false;
};

// A thing placed in the kitchen: a body and, for appliances, a door in two variants.
// It owns its mesh objects and its trigger.
struct WorldObject {
  // Angles in radians: a1 about y, a2 about z, a3 about x. Moves the colliders of body and
  // closedPart into world space.
  WorldObject(MeshObject* body, MeshObject* closedPart, MeshObject* openPart, Vec3 position, float a1,
              float a2, float a3, bool isPizza);
  ~WorldObject();
  WorldObject(const WorldObject&) = delete;
  WorldObject& operator=(const WorldObject&) = delete;

  bool active = true;
  bool isPizza = false;
  Vec3 position;
  MeshObject* body = nullptr;
  MeshObject* closedPart = nullptr;
  MeshObject* openPart = nullptr;
  bool closed = true;
  float lastToggleTime = -1.0e30f;  // the first request is accepted at once
  Mat4 model;
  Trigger* trigger = nullptr;
};

constexpr float kToggleCoolDown = 3.0f;
// Opens or closes the door when the cool-down has passed; logs "Cool down: %f" otherwise.
void requestToggle(WorldObject& object, float now);
