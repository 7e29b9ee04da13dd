#pragma once
#include "platform/graphics.h"
#include "scene/collider.h"
#include "scene/mesh_loader.h"

// One drawable mesh with its texture and up to fifteen box colliders.
struct MeshObject : TexturedMesh {
  static constexpr int kMaxColliders = 15;

  // colliderPath nullptr: no colliders and no log line.
  MeshObject(const char* meshPath, const char* colliderPath, const char* texturePath,
             const platform::VertexStructure& structure);

  void draw(int textureUnit) const;

  Collider colliders[kMaxColliders];  // slots 0 .. colliderCount - 1 are filled, the rest empty
  int colliderCount = 0;
};

// Distance to the nearest collider hit (+inf when none or no mesh object); the normal of that
// hit is written only when something was hit.
float rayHitsMeshObject(const MeshObject* object, Vec3 origin, Vec3 direction, Vec3& normal);
