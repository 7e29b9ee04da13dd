/*
 * Turns the colliders of the room's first and last pieces into an inclusive box of scent cells.
 */
#include "app/scent/room_cells.h"

#include "colony/scent_field.h"
#include "scene/mesh_object.h"
#include "scene/scene.h"

CellBox roomCells(const Scene& scene) {
  const MeshObject* floor = scene.roomPieces[0];
  const MeshObject* ceiling = nullptr;
  // Relies on a null after the last piece; an empty list leaves ceiling null, and the check below
  // returns the default, empty box.
  for (const MeshObject* const* piece = scene.roomPieces; *piece; ++piece) ceiling = *piece;
  if (!floor || floor->colliderCount <= 0 || !ceiling || ceiling->colliderCount <= 0) return {};
  const Collider& f = floor->colliders[0];
  const float top = ceiling->colliders[0].min[1];
  return {ScentField::firstCellFrom(f.min[0]), ScentField::firstCellFrom(f.max[1]), ScentField::firstCellFrom(f.min[2]),
          ScentField::lastCellUpTo(f.max[0]),  ScentField::lastCellUpTo(top),       ScentField::lastCellUpTo(f.max[2])};
}
