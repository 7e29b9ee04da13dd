// Pizzas live in worldObjects from slot 21 on, packed without gaps; slot 21 + pizzaCount is null.
#include "app/pizzas.h"

#include <limits>

#include "colony/scent_field.h"
#include "scene/mesh_object.h"
#include "scene/world_object.h"

// Picks afresh along the given ray and stores the result in pickedObject, so the click acts on
// what lies under the view now.
PizzaClick clickPizza(Scene& scene, ScentField& scent, Vec3 cameraPos, Vec3 lookDirection,
                      const platform::VertexStructure& meshVertexStructure) {
  const PickResult pick = pickRay(scene, cameraPos, lookDirection);
  scene.pickedObject = pick.object;
  if (pick.object && pick.object->isPizza) {
    removePizza(scene, scent, pick.object);
    return PizzaClick::Taken;
  }
  // Must precede placePizza, which would otherwise get a point at infinity; standing before the
  // count check, it also keeps NoneLeft for clicks that hit a surface.
  if (pick.distance == std::numeric_limits<float>::infinity()) return PizzaClick::Nothing;
  if (scene.pizzaCount >= kMaxPizzas) return PizzaClick::NoneLeft;
  placePizza(scene, scent, cameraPos + lookDirection * pick.distance, pick.normal, meshVertexStructure);
  return PizzaClick::Placed;
}

void placePizza(Scene& scene, ScentField& scent, Vec3 point, Vec3 normal,
                const platform::VertexStructure& meshVertexStructure) {
  if (scene.pizzaCount >= kMaxPizzas) return;
  // Turn the pizza's up axis onto the surface normal, which lies along a world axis.
  float a2 = 0.0f, a3 = 0.0f;
  // A floor normal (0, 1, 0) matches no case and leaves both angles 0; a ceiling's (0, -1, 0)
  // turns the pizza over by kPi.
  if (normal.y < -0.9f) a2 = kPi;
  if (normal.x > 0.9f) a2 = -kHalfPi;
  if (normal.x < -0.9f) a2 = kHalfPi;
  if (normal.z > 0.9f) a3 = kHalfPi;
  if (normal.z < -0.9f) a3 = -kHalfPi;

  MeshObject* body = new MeshObject("Data/Meshes/pizza.obj", "Data/Meshes/pizza_collider.obj",
                                    "Data/Textures/pizza.png", meshVertexStructure);
  WorldObject* pizza = new WorldObject(body, nullptr, nullptr, point, 0.0f, a2, a3, true);
  scene.worldObjects[kFirstPizzaSlot + scene.pizzaCount] = pizza;
  raiseScent(scent, point);
  // For the last pizza allowed this writes slot kFirstPizzaSlot + kMaxPizzas, so worldObjects
  // needs room for that extra null.
  scene.worldObjects[kFirstPizzaSlot + scene.pizzaCount + 1] = nullptr;
  ++scene.pizzaCount;
}

void removePizza(Scene& scene, ScentField& scent, WorldObject* pizza) {
  const int last = kFirstPizzaSlot + scene.pizzaCount - 1;
  int slot = kFirstPizzaSlot;
  while (slot <= last && scene.worldObjects[slot] != pizza) ++slot;
  // With no pizzas, last lies below the first slot, so the search ends at once and this returns.
  if (slot > last) return;  // not a placed pizza

  lowerScent(scent, pizza->position);  // the very point its scent was raised at
  // The last pizza fills the gap, so slot order is not kept; if the removed one is itself last,
  // this changes nothing and the next line clears it.
  scene.worldObjects[slot] = scene.worldObjects[last];
  scene.worldObjects[last] = nullptr;
  delete pizza;  // with its mesh object and GPU resources
  // Cleared whatever it pointed to, so it cannot keep the deleted pizza's address.
  scene.pickedObject = nullptr;
  --scene.pizzaCount;
}

void removeAllPizzas(Scene& scene, ScentField& scent) {
  // Visits every pizza slot and skips nulls, so it relies on neither pizzaCount nor the packing.
  for (int slot = kFirstPizzaSlot; slot < kFirstPizzaSlot + kMaxPizzas; ++slot) {
    WorldObject* pizza = scene.worldObjects[slot];
    if (!pizza) continue;
    if (pizza == scene.pickedObject) scene.pickedObject = nullptr;
    lowerScent(scent, pizza->position);
    delete pizza;
    scene.worldObjects[slot] = nullptr;
  }
  scene.pizzaCount = 0;
}
