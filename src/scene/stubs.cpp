// Placeholders until the kitchen is built; each goes as its real file arrives.
#include <limits>

#include "scene/collider.h"
#include "scene/mesh_object.h"
#include "scene/pizzas.h"
#include "scene/scene.h"
#include "scene/world_object.h"


MeshObject::MeshObject(const char*, const char*, const char*, const platform::VertexStructure&) {}
MeshObject::~MeshObject() {}
void MeshObject::draw(int) const {}
// Infinity is the answer for no hit, so a search for a strictly nearer distance does not take it;
// the normal is left unwritten.
float rayHitsMeshObject(const MeshObject*, Vec3, Vec3, Vec3&) { return std::numeric_limits<float>::infinity(); }

Trigger::Trigger(const char*, const Mat4&, float, const platform::VertexStructure&) {}
Trigger::~Trigger() {}

// Reports a miss: no object and an infinite distance, which has to be set here because a fresh
// PickResult starts at distance 0.
PickResult pickRay(const Scene&, Vec3, Vec3) {
  PickResult result;
  result.distance = std::numeric_limits<float>::infinity();
  return result;
}
// Only the room's matrix is set; both lists stay as they were.
void buildKitchen(Scene& scene, const platform::VertexStructure&) { scene.roomMatrix = Mat4::translation({0, -1, 6.5f}); }

void clickPizza(Scene&, ScentField&, Vec3, Vec3, const platform::VertexStructure&) {}
void placePizza(Scene&, ScentField&, Vec3, Vec3, const platform::VertexStructure&) {}
void removePizza(Scene&, ScentField&, WorldObject*) {}
void removeAllPizzas(Scene&, ScentField&) {}
