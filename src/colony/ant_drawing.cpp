// The colony in seven instanced draws: the bodies, then each of the six legs.
#include <cmath>
#include <cstring>

#include "colony/colony.h"

namespace {

constexpr float kPi = 3.14159274f;  // pi in single precision
constexpr float kAntScale = 0.02f;
constexpr int kInstanceFloats = 36;  // M, N, tint

struct Leg {
  Vec3 offset;     // attachment point on the body, in the mesh's turned frame
  float swing;     // +1 or -1 times legAngle
  bool halfTurn;   // the left side: the leg mesh turned to point the other way
};

constexpr Leg kLegs[6] = {
    {{0.0901f, 0.0811f, 0.0443f}, 1, false},   {{0.0862f, 0.0764f, -0.001f}, -1, false},
    {{0.0847f, 0.0731f, -0.0524f}, 1, false},  {{-0.0901f, 0.0811f, 0.0443f}, -1, true},
    {{-0.0862f, 0.0764f, -0.001f}, 1, true},   {{-0.0847f, 0.0731f, -0.0524f}, -1, true},
};

// a x b for matrices whose last row is (0, 0, 0, 1): the terms of that row are left out.
Mat4 affineProduct(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 3; ++row)
      r.m[4 * c + row] = a.m[row] * b.m[4 * c] + a.m[4 + row] * b.m[4 * c + 1] + a.m[8 + row] * b.m[4 * c + 2];
  for (int row = 0; row < 3; ++row) r.m[12 + row] += a.m[12 + row];
  r.m[15] = 1.0f;
  return r;
}

// transpose(inverse(m)) for a matrix whose last row is (0, 0, 0, 1), by cofactors: exact up to
// rounding for every invertible such matrix, and far cheaper than a general elimination.
void writeNormalMatrix(const Mat4& m, float* n) {
  const auto a = [&m](int row, int col) { return m.m[4 * col + row]; };
  float c[3][3];
  c[0][0] = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
  c[0][1] = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
  c[0][2] = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
  c[1][0] = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
  c[1][1] = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
  c[1][2] = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
  c[2][0] = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
  c[2][1] = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
  c[2][2] = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
  const float det = a(0, 0) * c[0][0] + a(0, 1) * c[0][1] + a(0, 2) * c[0][2];
  const float inv = 1.0f / det;
  const float t[3] = {m.m[12], m.m[13], m.m[14]};
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) n[4 * col + row] = c[row][col] * inv;
    n[4 * col + 3] = -((c[0][col] * t[0] + c[1][col] * t[1] + c[2][col] * t[2]) * inv);
  }
  n[12] = n[13] = n[14] = 0.0f;
  n[15] = 1.0f;
}

void writeInstance(float* record, const Mat4& m) {
  std::memcpy(record, m.m, sizeof m.m);
  writeNormalMatrix(m, record + 16);
  record[32] = record[33] = record[34] = record[35] = 1.0f;  // tint
}

// T(position) x orientation x R_y(pi): the frame every part of the ant hangs from.
Mat4 antFrame(const Ant& ant, const Mat4& turn) {
  return affineProduct(Mat4::translation(ant.position), affineProduct(ant.orientation, turn));
}

void drawMesh(Colony& colony, const AntMesh& mesh) {
  colony.antInstances->unlock();
  platform::VertexBuffer* buffers[2] = {mesh.vertexBuffer, colony.antInstances};
  platform::setVertexBuffers(buffers, 2);
  platform::setIndexBuffer(*mesh.indexBuffer);
  platform::drawIndexedVerticesInstanced(static_cast<int>(colony.ants.size()));
}

}  // namespace

void drawColony(Colony& colony, int textureUnit) {
  const Mat4 turn = Mat4::rotationY(kPi);  // the mesh faces +z, the ant's model faces -z
  const Mat4 scale = Mat4::scale(kAntScale);
  const int count = static_cast<int>(colony.ants.size());

  float* records = colony.antInstances->lock();
  for (int i = 0; i < count; ++i) {
    const Mat4 frame = antFrame(colony.ants[i], turn);
    writeInstance(records + kInstanceFloats * i, affineProduct(frame, scale));
  }
  if (textureUnit >= 0) platform::setTexture(textureUnit, colony.antBody->texture);
  drawMesh(colony, *colony.antBody);

  // The legs keep the texture of the body call: the same image.
  const Mat4 turnedScale = affineProduct(turn, scale);
  for (const Leg& leg : kLegs) {
    const Mat4 attach = Mat4::translation(leg.offset);
    const Mat4& legScale = leg.halfTurn ? turnedScale : scale;
    records = colony.antInstances->lock();
    for (int i = 0; i < count; ++i) {
      const Ant& ant = colony.ants[i];
      const Mat4 swing = Mat4::rotationX(leg.swing * ant.legAngle);
      const Mat4 m = affineProduct(affineProduct(affineProduct(antFrame(ant, turn), attach), swing), legScale);
      writeInstance(records + kInstanceFloats * i, m);
    }
    drawMesh(colony, *colony.antLeg);
  }
}
