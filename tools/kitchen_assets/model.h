// A mesh together with the boxes of its collider file, one box per solid part.
#pragma once

#include <string>
#include <vector>

#include "mesh.h"

struct NamedBox {
  std::string name;
  Box box;
};

struct Model {
  Mesh mesh;
  std::vector<NamedBox> colliders;

  // A box that is drawn and collides.
  void solid(const std::string& name, Box b, const FaceUvs& uvs) {
    addBox(mesh, b, uvs);
    colliders.push_back({name, b});
  }
  // Whatever was added to the mesh since `firstVertex` collides as one box.
  void collideFrom(const std::string& name, size_t firstVertex) {
    colliders.push_back({name, mesh.boundsFrom(firstVertex)});
  }
  size_t mark() const { return mesh.vertices.size(); }
};

// The two distances the game logs for a mesh and its collider boxes: max corners, then min corners.
struct ColliderDiff {
  float maxDistance = 0, minDistance = 0;
};
ColliderDiff colliderDiff(const Mesh& mesh, const std::vector<NamedBox>& colliders);
