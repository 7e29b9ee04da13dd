/*
 * Writes each asset into the run directory's mesh and texture folders and gathers a summary on the
 * way. Bare meshes take the same path as models but without colliders, while a model whose
 * colliders fail a check stops the program. The summary grows with each model, so report() belongs
 * after the last one.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "kitchen.h"
#include "obj_writer.h"

namespace {
constexpr float kMaxDiff = 0.05f;
constexpr size_t kMaxColliders = 15;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "kitchen_assets: %s\n", what.c_str());
  std::exit(1);
}
}  // namespace

Output::Output(std::string runDir) : meshDir(runDir + "/Data/Meshes/"), textureDir(runDir + "/Data/Textures/") {
  std::filesystem::create_directories(meshDir);
  std::filesystem::create_directories(textureDir);
}

void Output::model(const std::string& name, const Model& m, Vec3 seenFrom) {
  // Sorting works on a copy, so the caller's mesh keeps its triangle order.
  Mesh drawn = m.mesh;
  drawn.orderNearestFirst(seenFrom);
  writeMesh(meshDir + name + ".obj", drawn);
  totalTriangles += static_cast<long long>(m.mesh.triangles.size());
  char line[160];
  if (m.colliders.empty()) {
    std::snprintf(line, sizeof line, "%-22s %5zu triangles", name.c_str(), m.mesh.triangles.size());
  } else {
    // The mesh file is already written when a check fails, but the collider file is not.
    if (m.colliders.size() > kMaxColliders) fail(name + ": more than 15 collider boxes");
    const ColliderDiff d = colliderDiff(m.mesh, m.colliders);
    // The game logs these two numbers; boxes that miss the mesh would mislead every pick.
    if (d.maxDistance >= kMaxDiff || d.minDistance >= kMaxDiff) fail(name + ": collider boxes do not match the mesh");
    writeBoxes(meshDir + name + "_collider.obj", m.colliders);
    std::snprintf(line, sizeof line, "%-22s %5zu triangles, %2zu collider, diff %f / %f", name.c_str(),
                  m.mesh.triangles.size(), m.colliders.size(), static_cast<double>(d.maxDistance),
                  static_cast<double>(d.minDistance));
  }
  lines.push_back(line);
}

void Output::mesh(const std::string& name, const Mesh& mesh, Vec3 seenFrom) {
  // With no colliders, model() skips the checks and the collider file but still counts the
  // triangles.
  Model m;
  m.mesh = mesh;
  model(name, m, seenFrom);
}

void Output::trigger(const std::string& name, Box volume) {
  // Triggers add no summary line and no triangles to the total.
  writeBoxes(meshDir + name + "_trigger.obj", {{"trigger", volume}});
}

void Output::texture(const std::string& fileName, const Image& image) { image.save(textureDir + fileName); }

void Output::report() const {
  for (const std::string& l : lines) std::printf("%s\n", l.c_str());
  std::printf("all meshes: %lld triangles (each counted once)\n", totalTriangles);
}
