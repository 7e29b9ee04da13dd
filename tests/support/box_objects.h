#pragma once
// Mesh objects and triggers that tests need only for their boxes. Each is loaded as the game
// loads every mesh, from a one-triangle mesh and a one-pixel texture that the test run writes
// once to a folder of its own; the boxes are then set in world space. Each load logs its
// "Image" line, as in the game: take the log after building them.
#include <initializer_list>

#include "scene/collider.h"
#include "scene/mesh_object.h"
#include "scene/world_object.h"

namespace support {

Collider makeBox(Vec3 min, Vec3 max);

// The boxes fill slots 0 .. count - 1.
MeshObject* boxObject(std::initializer_list<Collider> boxes);

// A trigger whose volume is `box`. Its texture is the game's black one: the working directory
// must be the run folder, as for every test that sets up a colony.
Trigger* boxTrigger(const Collider& box);

}  // namespace support
