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
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct V3 {
  double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 normalised(V3 a) { return a * (1.0 / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)); }

// One vertex per "v" line with its own "vt" and "vn", as the game's reader keeps them.
struct Mesh {
  struct Vertex {
    V3 p;
    double u, v;
    V3 n;
  };
  std::vector<Vertex> vertices;
  std::vector<int> triangles;

  int add(V3 p, double u, double v, V3 n) {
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
void spindle(Mesh& mesh, V3 centre, V3 radius, double v0, double v1) {
  constexpr int kSides = 3;
  const V3 ring{radius.x / std::cos(kPi / 6), radius.y, 0};
  const auto ellipsoidNormal = [&](V3 d) {
    return V3{d.x / (ring.x * ring.x), d.y / (ring.y * ring.y), d.z / (radius.z * radius.z)};
  };
  const int front = mesh.add(centre + V3{0, 0, radius.z}, 0.5, v1, {0, 0, 1});
  const int back = mesh.add(centre - V3{0, 0, radius.z}, 0.5, v0, {0, 0, -1});
  const int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < kSides; ++i) {
    const double a = kPi / 2 + 2 * kPi * i / kSides;  // the top, then round through the lower sides
    const V3 d{ring.x * std::cos(a), ring.y * std::sin(a), 0};
    mesh.add(centre + d, static_cast<double>(i) / kSides, 0.5 * (v0 + v1), ellipsoidNormal(d));
  }
  const int top = first, left = first + 1, right = first + 2;
  for (const auto& [a, b] : {std::pair{right, top}, std::pair{top, left}, std::pair{left, right}}) {
    mesh.triangle(a, b, front);  // counter-clockwise seen from outside
    mesh.triangle(b, a, back);
  }
}

// A flat sliver from `root` to `tip`, seen from both sides (nothing is culled): an antenna.
void sliver(Mesh& mesh, V3 root, V3 tip, double width) {
  const V3 axis = normalised(tip - root);
  const V3 side = normalised(cross(axis, {0, 1, 0}));
  const V3 normal = cross(side, axis);
  const int t = mesh.add(tip, 0.5, 1.0, normal);
  const int a = mesh.add(root + side * width, 0.0, 0.0, normal);
  const int b = mesh.add(root - side * width, 1.0, 0.0, normal);
  mesh.triangle(a, b, t);
}

// A flat blade tapering from a to a point at b, lying across the horizontal so it shows from
// above.
void blade(Mesh& mesh, V3 a, V3 b, double width) {
  const V3 axis = normalised(b - a);
  const V3 side = normalised(cross(axis, {0, 1, 0}));
  const V3 normal = cross(side, axis);
  const int a0 = mesh.add(a + side * width, 0.0, 0.0, normal);
  const int a1 = mesh.add(a - side * width, 1.0, 0.0, normal);
  const int tip = mesh.add(b, 0.5, 1.0, normal);
  mesh.triangle(a0, a1, tip);
}

// Head, thorax and abdomen as round-shaded spindles; five hundred ants draw every triangle.
Mesh antBody() {
  Mesh mesh;
  spindle(mesh, {0, 0.46, 0.86}, {0.30, 0.27, 0.30}, 0.70, 1.00);    // head
  spindle(mesh, {0, 0.40, -0.02}, {0.38, 0.24, 0.52}, 0.40, 0.70);  // thorax, legs on its sides
  spindle(mesh, {0, 0.52, -1.12}, {0.50, 0.42, 0.66}, 0.00, 0.40);  // abdomen
  sliver(mesh, {0.10, 0.60, 1.02}, {0.46, 0.98, 1.50}, 0.05);           // antennae
  sliver(mesh, {-0.10, 0.60, 1.02}, {-0.46, 0.98, 1.50}, 0.05);
  return mesh;
}

// From the attachment point out and down to the ground beside the body: one straight blade.
// At the size the game draws an ant a leg is a few pixels long, and each of its triangles is
// drawn three thousand times a frame.
Mesh antLeg() {
  Mesh mesh;
  blade(mesh, {-0.08, 0.0, 0.0}, {1.05, -0.40, 0.0}, 0.08);
  return mesh;
}

bool writeObj(const std::string& path, const Mesh& mesh, const char* name) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::fprintf(file, "# %s, generated\n", name);
  for (const auto& v : mesh.vertices) std::fprintf(file, "v %.5f %.5f %.5f\n", v.p.x, v.p.y, v.p.z);
  for (const auto& v : mesh.vertices) std::fprintf(file, "vt %.5f %.5f\n", v.u, v.v);
  for (const auto& v : mesh.vertices) std::fprintf(file, "vn %.5f %.5f %.5f\n", v.n.x, v.n.y, v.n.z);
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
      const double band = 0.82 + 0.18 * std::cos(2 * kPi * y / 16.0);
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
