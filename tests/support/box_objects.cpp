/*
 * Writes a one-triangle mesh and a tiny texture to a temporary folder the first time a builder
 * asks for their paths, and builds objects and triggers from them. The builders then overwrite the
 * collision boxes directly, so these don't depend on the mesh. Both return objects made with new,
 * which are not deleted here.
 */
#include "support/box_objects.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "render/pipelines.h"
#include "support/tiny_png.h"

namespace {

// The mesh and texture files, written on first use and removed when the test run ends.
class TinyMeshFiles {
 public:
  TinyMeshFiles() {
    char pattern[] = "/tmp/tavrelle_box_objects_XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern must be a writable array.
    folder_ = mkdtemp(pattern);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // loader opens it.
    std::ofstream(folder_ / "triangle.obj") << "o triangle\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    const std::vector<uint8_t>& png = tinyPng();
    std::ofstream(folder_ / "pixel.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    mesh_ = (folder_ / "triangle.obj").string();
    texture_ = (folder_ / "pixel.png").string();
  }
  ~TinyMeshFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const char* mesh() const { return mesh_.c_str(); }
  const char* texture() const { return texture_.c_str(); }

 private:
  std::filesystem::path folder_;
  std::string mesh_, texture_;
};

const TinyMeshFiles& files() {
  // Built on the first call and destroyed at normal exit, so the path pointers stay valid between
  // calls.
  static const TinyMeshFiles tiny;
  return tiny;
}

}  // namespace

namespace support {

Collider makeBox(Vec3 min, Vec3 max) {
  Collider box;
  box.min[0] = min.x, box.min[1] = min.y, box.min[2] = min.z;
  box.max[0] = max.x, box.max[1] = max.y, box.max[2] = max.z;
  return box;
}

MeshObject* boxObject(std::initializer_list<Collider> boxes) {
  auto* object = new MeshObject(files().mesh(), nullptr, files().texture(), makeMeshVertexStructure());
  for (const Collider& box : boxes) object->colliders[object->colliderCount++] = box;
  return object;
}

Trigger* boxTrigger(const Collider& box) {
  auto* trigger = new Trigger(files().mesh(), Mat4::identity(), 1.0f, makeMeshVertexStructure());
  trigger->box = box;
  trigger->hasBox = true;
  return trigger;
}

}  // namespace support
