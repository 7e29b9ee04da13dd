#include "scene/mesh_object.h"

#include <limits>

#include "platform/log.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The box both the mesh and the colliders' union start from: large numbers, not infinities, so
// that an empty side still logs a finite distance.
struct Bounds {
  Vec3 min{10000.0f, 100000.0f, 1999909.0f};
  Vec3 max{-10000.0f, -100000.0f, -1999909.0f};

  void widen(Vec3 low, Vec3 high) {
    if (low.x < min.x) min.x = low.x;
    if (low.y < min.y) min.y = low.y;
    if (low.z < min.z) min.z = low.z;
    if (high.x > max.x) max.x = high.x;
    if (high.y > max.y) max.y = high.y;
    if (high.z > max.z) max.z = high.z;
  }
};

Bounds meshBounds(const MeshData& mesh) {
  Bounds bounds;
  for (int i = 0; i < mesh.vertexCount; ++i) {
    const float* v = &mesh.vertices[8 * static_cast<size_t>(i)];
    const Vec3 p{v[0], v[1], v[2]};
    bounds.widen(p, p);
  }
  return bounds;
}

}  // namespace

MeshObject::MeshObject(const char* meshPath, const char* colliderPath, const char* texturePath,
                       const platform::VertexStructure& structure)
    : TexturedMesh(meshPath, texturePath, 1.0f, structure) {
  const Bounds mesh = meshBounds(meshData);
  if (!colliderPath) return;

  Bounds colliderUnion;
  // An empty path reads nothing but still logs. Groups past the fifteenth are ignored.
  for (int cursor = 0; colliderPath[0] != '\0' && colliderCount < kMaxColliders;) {
    float min[4] = {kInfinity, kInfinity, kInfinity, 1.0f};
    float max[4] = {-kInfinity, -kInfinity, -kInfinity, 1.0f};
    readColliderBox(colliderPath, min, max, cursor);
    if (min[0] != kInfinity) {  // the group had vertices
      Collider& box = colliders[colliderCount++];
      for (int i = 0; i < 4; ++i) {
        box.min[i] = min[i];
        box.max[i] = max[i];
      }
      box.transform = Mat4::zero();
      colliderUnion.widen({min[0], min[1], min[2]}, {max[0], max[1], max[2]});
    }
    if (cursor < 0) break;
  }
  platform::log("Object has %i collider, diff %f / %f", colliderCount,
                static_cast<double>(length(mesh.max - colliderUnion.max)),
                static_cast<double>(length(mesh.min - colliderUnion.min)));
}

void MeshObject::draw(int textureUnit) const {
  if (!vertexBuffer || !indexBuffer) return;  // a box-only fixture has nothing to show
  if (textureUnit >= 0) platform::setTexture(textureUnit, texture);
  platform::setVertexBuffer(*vertexBuffer);
  platform::setIndexBuffer(*indexBuffer);
  platform::drawIndexedVertices();
}

float rayHitsMeshObject(const MeshObject* object, Vec3 origin, Vec3 direction, Vec3& normal) {
  float best = kInfinity;
  if (!object) return best;
  for (int i = 0; i < object->colliderCount; ++i) {
    float t;
    Vec3 hitNormal;
    // Equal distances keep the earlier box.
    if (rayHitsBox(object->colliders[i], origin, direction, t, hitNormal) && t < best) {
      best = t;
      normal = hitNormal;
    }
  }
  return best;
}
