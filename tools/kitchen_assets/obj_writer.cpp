/*
 * Turns meshes and named boxes into OBJ text. A mesh first loses its unreferenced vertices; its
 * positions, uvs and normals then go out in one shared order, so a single index serves all three
 * parts of a face corner. Boxes need only corners and faces. A file that cannot be opened ends the
 * program, so the writers need no check of their own.
 */
#include "obj_writer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

FILE* openForWriting(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");  // binary: line ends stay "\n"
  if (!f) {
    std::fprintf(stderr, "kitchen_assets: cannot write %s\n", path.c_str());
    std::exit(1);
  }
  return f;
}

// Short fixed-point numbers; "-0" is written as "0" so the files stay tidy and deterministic.
void writeNumber(FILE* f, float x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5f", static_cast<double>(x));
  // Tiny negatives such as -0.000001 round to this text too, not just a true minus zero.
  if (std::string(text) == "-0.00000") std::snprintf(text, sizeof text, "0.00000");
  std::fputs(" ", f);
  std::fputs(text, f);
}

// A vertex no face names would reach the game with no normal: leave it out.
Mesh withoutUnusedVertices(const Mesh& in) {
  // UINT32_MAX marks a vertex not copied yet. Vertices are renumbered in order of first use: if
  // the first triangle is 5, 2, 7, these become 0, 1, 2.
  std::vector<uint32_t> newIndex(in.vertices.size(), UINT32_MAX);
  Mesh out;
  for (const auto& t : in.triangles) {
    std::array<uint32_t, 3> corners;
    for (int k = 0; k < 3; ++k) {
      uint32_t& n = newIndex[t[k]];
      if (n == UINT32_MAX) {
        const Vertex& v = in.vertices[t[k]];
        n = out.add(v.p, v.u, v.v, v.n);
      }
      corners[k] = n;
    }
    out.tri(corners[0], corners[1], corners[2]);
  }
  return out;
}

}  // namespace

void writeMesh(const std::string& path, const Mesh& full) {
  const Mesh mesh = withoutUnusedVertices(full);
  FILE* f = openForWriting(path);
  std::fputs("# Tavrelle kitchen asset\n", f);
  for (const Vertex& v : mesh.vertices) {
    std::fputs("v", f);
    writeNumber(f, v.p.x);
    writeNumber(f, v.p.y);
    writeNumber(f, v.p.z);
    std::fputs("\n", f);
  }
  for (const Vertex& v : mesh.vertices) {
    std::fputs("vt", f);
    writeNumber(f, v.u);
    writeNumber(f, v.v);
    std::fputs("\n", f);
  }
  for (const Vertex& v : mesh.vertices) {
    // A zero normal has no direction to normalise, so it is written as straight up.
    const Vec3 n = length(v.n) > 0 ? normalised(v.n) : Vec3{0, 1, 0};
    std::fputs("vn", f);
    writeNumber(f, n.x);
    writeNumber(f, n.y);
    writeNumber(f, n.z);
    std::fputs("\n", f);
  }
  for (const auto& t : mesh.triangles) {
    // OBJ indices count from 1, hence the + 1 throughout.
    std::fprintf(f, "f %u/%u/%u %u/%u/%u %u/%u/%u\n", t[0] + 1, t[0] + 1, t[0] + 1, t[1] + 1, t[1] + 1, t[1] + 1,
                 t[2] + 1, t[2] + 1, t[2] + 1);
  }
  std::fclose(f);
}

void writeBoxes(const std::string& path, const std::vector<NamedBox>& boxes) {
  // Corner k has x from bit 0, y from bit 1, z from bit 2.
  static const int faces[12][3] = {{0, 2, 6}, {6, 4, 0}, {1, 5, 7}, {7, 3, 1}, {0, 4, 5}, {5, 1, 0},
                                   {2, 3, 7}, {7, 6, 2}, {0, 1, 3}, {3, 2, 0}, {4, 6, 7}, {7, 5, 4}};
  FILE* f = openForWriting(path);
  std::fputs("# Tavrelle kitchen collision boxes\n", f);
  unsigned base = 1;
  for (const NamedBox& nb : boxes) {
    std::fprintf(f, "o %s\n", nb.name.c_str());
    for (int k = 0; k < 8; ++k) {
      std::fputs("v", f);
      // Corner 5, binary 101, takes hi.x, lo.y and hi.z.
      writeNumber(f, (k & 1) ? nb.box.hi.x : nb.box.lo.x);
      writeNumber(f, (k & 2) ? nb.box.hi.y : nb.box.lo.y);
      writeNumber(f, (k & 4) ? nb.box.hi.z : nb.box.lo.z);
      std::fputs("\n", f);
    }
    std::fputs("s off\n", f);
    for (const auto& t : faces) std::fprintf(f, "f %u %u %u\n", base + t[0], base + t[1], base + t[2]);
    // Vertex numbers run on through the whole file, so the second box's corners start at 9.
    base += 8;
  }
  std::fclose(f);
}
