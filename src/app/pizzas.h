#pragma once
#include "platform/graphics.h"
#include "render/math.h"
#include "scene/scene.h"

class ScentField;

// The pizza actions join the kitchen and the colony: a placed pizza raises the scent around
// it, a removed one lowers it. Only the app holds both.

// What a left click did.
enum class PizzaClick { Nothing, Placed, Taken, NoneLeft };
// The left click: pick along the view; take a pizza away or put a new one on the surface hit.
// NoneLeft: a surface was hit, but every pizza is placed.
PizzaClick clickPizza(Scene& scene, ScentField& scent, Vec3 cameraPos, Vec3 lookDirection,
                      const platform::VertexStructure& meshVertexStructure);
void placePizza(Scene& scene, ScentField& scent, Vec3 point, Vec3 normal,
                const platform::VertexStructure& meshVertexStructure);
void removePizza(Scene& scene, ScentField& scent, WorldObject* pizza);
void removeAllPizzas(Scene& scene, ScentField& scent);
