/*
 * Measures how far the collider boxes' joint bounds stray from the mesh's.
 */
#include "model.h"

ColliderDiff colliderDiff(const Mesh& mesh, const std::vector<NamedBox>& colliders) {
  const Box m = mesh.bounds();
  Box u = emptyBox();
  for (const NamedBox& c : colliders) u = unite(u, c.box);
  return {length(m.hi - u.hi), length(m.lo - u.lo)};
}
