#pragma once
// Helpers for scene tests: a throw-away data folder the test works in, the log taken as lines,
// the mesh vertex structure, and box-only mesh objects by corners.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render/pipelines.h"
#include "support/box_objects.h"
#include "support/log_capture.h"
#include "support/tiny_png.h"

#include "platform/graphics.h"
#include "platform/log.h"
#include "scene/mesh_object.h"

namespace scene_test {

inline std::span<const uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Makes a fresh folder the working directory for the test's lifetime.
class TempDataDir {
 public:
  TempDataDir() : previous_(std::filesystem::current_path()) {
    char pattern[] = "/tmp/tavrelle_scene_XXXXXX";
    root_ = mkdtemp(pattern);
    std::filesystem::current_path(root_);
  }
  ~TempDataDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  void write(const std::string& path, const std::string& text) const { writeBytes(path, bytesOf(text)); }
  void writePng(const std::string& path) const { writeBytes(path, tinyPng()); }
  void remove(const std::string& path) const { std::filesystem::remove(root_ / path); }

 private:
  void writeBytes(const std::string& path, std::span<const uint8_t> bytes) const {
    const std::filesystem::path full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path previous_;
  std::filesystem::path root_;
};

using ::LogCapture;  // the game's log lines while it lives

inline platform::VertexStructure meshStructure() { return makeMeshVertexStructure(); }

// A box's corners, and its fourth components still 1.
inline void expectBox(const Collider& box, Vec3 low, Vec3 high) {
  EXPECT_NEAR(box.min[0], low.x, 1e-5f);
  EXPECT_NEAR(box.min[1], low.y, 1e-5f);
  EXPECT_NEAR(box.min[2], low.z, 1e-5f);
  EXPECT_NEAR(box.max[0], high.x, 1e-5f);
  EXPECT_NEAR(box.max[1], high.y, 1e-5f);
  EXPECT_NEAR(box.max[2], high.z, 1e-5f);
  EXPECT_EQ(box.min[3], 1.0f);
  EXPECT_EQ(box.max[3], 1.0f);
}

// A mesh object with boxes only, already in world space, given as (low, high) corners.
inline MeshObject* boxObject(std::initializer_list<std::pair<Vec3, Vec3>> boxes) {
  MeshObject* object = support::boxObject({});
  for (const auto& [low, high] : boxes) object->colliders[object->colliderCount++] = support::makeBox(low, high);
  return object;
}

// OBJ text of an axis-aligned box: its 8 corners and 12 triangles, with an "s off" after the
// vertices, as the collider files are written.
inline std::string boxObj(Vec3 low, Vec3 high) {
  std::string text = "o box\n";
  for (int i = 0; i < 8; ++i) {
    const float x = (i & 1) ? high.x : low.x, y = (i & 2) ? high.y : low.y, z = (i & 4) ? high.z : low.z;
    text += "v " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
  }
  text += "s off\n";
  text += "f 1 2 4 3\nf 5 7 8 6\nf 1 5 6 2\nf 3 4 8 7\nf 1 3 7 5\nf 2 6 8 4\n";
  return text;
}

}  // namespace scene_test
