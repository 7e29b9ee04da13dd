// Writes the ant: "Data/Meshes/ant_body.obj", "Data/Meshes/ant_leg.obj" and
// "Data/Textures/tank_bottom.png" under the directory given as the only argument.
//
// The game scales the files by 10 at load and by 0.02 when drawing, so a file unit is 0.2 world
// units. The body faces +z (the drawing turns it round); its legs hang from the attachment points
// of the drawing's leg table, which in file units are five times the table's offsets. A leg file
// starts at its attachment point (the origin) and reaches out along +x and down to the ground.
// Every triangle is drawn once per ant, so the meshes stay lean.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "render/math.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace {

Vec3 normalised(Vec3 a) { return a * (1.0f / length(a)); }

// One vertex per "v" line with its own "vt" and "vn", as the game's reader keeps them.
struct Mesh {
  struct Vertex {
    Vec3 p;
    float u, v;
    Vec3 n;
  };
  std::vector<Vertex> vertices;
  std::vector<int> triangles;

  int add(Vec3 p, float u, float v, Vec3 n) {
    vertices.push_back({p, u, v, normalised(n)});
    return static_cast<int>(vertices.size()) - 1;
  }
  void triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

// A spindle along z: three ring points around the centre (one on top, two below the sides) and
// a tip at each end, with the normals of the ellipsoid through them, so that it shades round.
// The ring is widened so that from above it is as wide as the ellipsoid. The two faces on top go
// first: seen from above (the usual view of an ant) the faces below then fail the depth test
// before they are shaded.
void spindle(Mesh& mesh, Vec3 centre, Vec3 radius, float v0, float v1) {
  constexpr int kSides = 3;
  const Vec3 ring{radius.x / std::cos(kPi / 6), radius.y, 0};
  const auto ellipsoidNormal = [&](Vec3 d) {
    return Vec3{d.x / (ring.x * ring.x), d.y / (ring.y * ring.y), d.z / (radius.z * radius.z)};
  };
  const int front = mesh.add(centre + Vec3{0, 0, radius.z}, 0.5f, v1, {0, 0, 1});
  const int back = mesh.add(centre - Vec3{0, 0, radius.z}, 0.5f, v0, {0, 0, -1});
  const int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < kSides; ++i) {
    const float a = kHalfPi + 2 * kPi * i / kSides;  // the top, then round through the lower sides
    const Vec3 d{ring.x * std::cos(a), ring.y * std::sin(a), 0};
    mesh.add(centre + d, static_cast<float>(i) / kSides, 0.5f * (v0 + v1), ellipsoidNormal(d));
  }
  const int top = first, left = first + 1, right = first + 2;
  for (const auto& [a, b] : {std::pair{right, top}, std::pair{top, left}, std::pair{left, right}}) {
    mesh.triangle(a, b, front);  // counter-clockwise seen from outside
    mesh.triangle(b, a, back);
  }
}

// A flat sliver from `root` to `tip`, seen from both sides (nothing is culled): an antenna.
void sliver(Mesh& mesh, Vec3 root, Vec3 tip, float width) {
  const Vec3 axis = normalised(tip - root);
  const Vec3 side = normalised(cross(axis, {0, 1, 0}));
  const Vec3 normal = cross(side, axis);
  const int t = mesh.add(tip, 0.5f, 1.0f, normal);
  const int a = mesh.add(root + side * width, 0.0f, 0.0f, normal);
  const int b = mesh.add(root - side * width, 1.0f, 0.0f, normal);
  mesh.triangle(a, b, t);
}

// A flat blade tapering from a to a point at b, lying across the horizontal so it shows from
// above.
void blade(Mesh& mesh, Vec3 a, Vec3 b, float width) {
  const Vec3 axis = normalised(b - a);
  const Vec3 side = normalised(cross(axis, {0, 1, 0}));
  const Vec3 normal = cross(side, axis);
  const int a0 = mesh.add(a + side * width, 0.0f, 0.0f, normal);
  const int a1 = mesh.add(a - side * width, 1.0f, 0.0f, normal);
  const int tip = mesh.add(b, 0.5f, 1.0f, normal);
  mesh.triangle(a0, a1, tip);
}

// Head, thorax and abdomen as round-shaded spindles; five hundred ants draw every triangle.
Mesh antBody() {
  Mesh mesh;
  spindle(mesh, {0, 0.46f, 0.86f}, {0.30f, 0.27f, 0.30f}, 0.70f, 1.00f);    // head
  spindle(mesh, {0, 0.40f, -0.02f}, {0.38f, 0.24f, 0.52f}, 0.40f, 0.70f);   // thorax, legs on its sides
  spindle(mesh, {0, 0.52f, -1.12f}, {0.50f, 0.42f, 0.66f}, 0.00f, 0.40f);   // abdomen
  sliver(mesh, {0.10f, 0.60f, 1.02f}, {0.46f, 0.98f, 1.50f}, 0.05f);        // antennae
  sliver(mesh, {-0.10f, 0.60f, 1.02f}, {-0.46f, 0.98f, 1.50f}, 0.05f);
  return mesh;
}

// From the attachment point out and down to the ground beside the body: one straight blade.
// At the size the game draws an ant a leg is a few pixels long, and each of its triangles is
// drawn three thousand times a frame.
Mesh antLeg() {
  Mesh mesh;
  blade(mesh, {-0.08f, 0.0f, 0.0f}, {1.05f, -0.40f, 0.0f}, 0.08f);
  return mesh;
}

// A line of fixed-point numbers; "-0" is written as "0", as in the kitchen's files (single-precision
// pi leaves -4e-8 where the cosine of a right angle should be zero).
void writeLine(std::FILE* file, const char* tag, std::initializer_list<float> values) {
  std::fputs(tag, file);
  for (const float value : values) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", static_cast<double>(value));
    std::fprintf(file, " %s", std::strcmp(text, "-0.00000") == 0 ? "0.00000" : text);
  }
  std::fputs("\n", file);
}

bool writeObj(const std::string& path, const Mesh& mesh, const char* name) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::fprintf(file, "# %s, generated\n", name);
  for (const auto& v : mesh.vertices) writeLine(file, "v", {v.p.x, v.p.y, v.p.z});
  for (const auto& v : mesh.vertices) writeLine(file, "vt", {v.u, v.v});
  for (const auto& v : mesh.vertices) writeLine(file, "vn", {v.n.x, v.n.y, v.n.z});
  for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
    const int a = mesh.triangles[i] + 1, b = mesh.triangles[i + 1] + 1, c = mesh.triangles[i + 2] + 1;
    std::fprintf(file, "f %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, a, b, b, b, c, c, c);
  }
  return std::fclose(file) == 0;
}

// Dark reddish-brown chitin: bands across the length, speckles, a sheen along the middle.
bool writeTexture(const std::string& path) {
  constexpr int kSize = 64;
  std::vector<uint8_t> pixels(kSize * kSize * 4);
  uint32_t state = 0x2545F491u;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      state ^= state << 13, state ^= state >> 17, state ^= state << 5;
      const double speckle = (state % 1000) / 1000.0 * 0.18;
      const double band = 0.82 + 0.18 * std::cos(2 * std::numbers::pi * y / 16.0);
      const double sheen = 0.75 + 0.45 * std::exp(-std::pow((x - kSize / 2.0) / 10.0, 2));
      const double light = band * sheen + speckle;
      uint8_t* p = &pixels[(y * kSize + x) * 4];
      p[0] = static_cast<uint8_t>(std::fmin(255.0, 92 * light));
      p[1] = static_cast<uint8_t>(std::fmin(255.0, 44 * light));
      p[2] = static_cast<uint8_t>(std::fmin(255.0, 26 * light));
      p[3] = 255;
    }
  return stbi_write_png(path.c_str(), kSize, kSize, 4, pixels.data(), kSize * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ant_assets <run directory>\n");
    return 2;
  }
  const std::filesystem::path run = argv[1];
  std::filesystem::create_directories(run / "Data/Meshes");
  std::filesystem::create_directories(run / "Data/Textures");
  const Mesh body = antBody();
  const Mesh leg = antLeg();
  if (body.triangleCount() > 48 || leg.triangleCount() > 12) {
    std::fprintf(stderr, "ant meshes too heavy: %d and %d triangles\n", body.triangleCount(), leg.triangleCount());
    return 1;
  }
  if (!writeObj((run / "Data/Meshes/ant_body.obj").string(), body, "ant body") ||
      !writeObj((run / "Data/Meshes/ant_leg.obj").string(), leg, "ant leg") ||
      !writeTexture((run / "Data/Textures/tank_bottom.png").string())) {
    std::fprintf(stderr, "could not write the ant's files\n");
    return 1;
  }
  return 0;
}
