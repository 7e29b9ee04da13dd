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
  bool negative;   // swings by -legAngle
  bool halfTurn;   // the left side: the leg mesh turned to point the other way
};

constexpr Leg kLegs[6] = {
    {{0.0901f, 0.0811f, 0.0443f}, false, false},  {{0.0862f, 0.0764f, -0.001f}, true, false},
    {{0.0847f, 0.0731f, -0.0524f}, false, false}, {{-0.0901f, 0.0811f, 0.0443f}, true, true},
    {{-0.0862f, 0.0764f, -0.001f}, false, true},  {{-0.0847f, 0.0731f, -0.0524f}, true, true},
};

typedef float Column __attribute__((vector_size(16)));

// A matrix whose last row is (0, 0, 0, 1), held as four columns.
struct Affine {
  Column c[4];
};

Affine load(const Mat4& m) {
  Affine a;
  std::memcpy(a.c, m.m, sizeof a.c);
  return a;
}

void store(const Affine& a, float* out) { std::memcpy(out, a.c, sizeof a.c); }

Mat4 toMat4(const Affine& a) {
  Mat4 m;
  store(a, m.m);
  return m;
}

// a x b, the terms of the last row of b left out: each element is
// ((a_r0 b_0c + a_r1 b_1c) + a_r2 b_2c), plus a_r3 in the last column.
Affine product(const Affine& a, const Mat4& b) {
  Affine r;
  for (int c = 0; c < 4; ++c) r.c[c] = a.c[0] * b.m[4 * c] + a.c[1] * b.m[4 * c + 1] + a.c[2] * b.m[4 * c + 2];
  r.c[3] += a.c[3];
  for (int c = 0; c < 3; ++c) r.c[c][3] = 0.0f;
  r.c[3][3] = 1.0f;
  return r;
}

// __builtin_shufflevector: the one lane shuffle both GCC (12 on) and Clang know.
Column cross(Column a, Column b) {
  return __builtin_shufflevector(a, a, 1, 2, 0, 3) * __builtin_shufflevector(b, b, 2, 0, 1, 3) -
         __builtin_shufflevector(a, a, 2, 0, 1, 3) * __builtin_shufflevector(b, b, 1, 2, 0, 3);
}

// transpose(inverse(m)) by cofactors: the upper part is the columns' cross products over the
// determinant, the last row -(inverse x translation). Exact up to rounding for every invertible
// matrix of this form, and far cheaper than a general elimination.
void writeNormalMatrix(const Affine& m, float* n) {
  const Column c0 = cross(m.c[1], m.c[2]), c1 = cross(m.c[2], m.c[0]), c2 = cross(m.c[0], m.c[1]);
  const float det = m.c[0][0] * c0[0] + m.c[1][0] * c1[0] + m.c[2][0] * c2[0];
  const float inv = 1.0f / det;
  // The cofactor columns' rows side by side, for the three dot products with the translation.
  const Column zero = {0, 0, 0, 0};
  const Column t01 = __builtin_shufflevector(c0, c1, 0, 4, 1, 5), t23 = __builtin_shufflevector(c0, c1, 2, 6, 3, 7);
  const Column u01 = __builtin_shufflevector(c2, zero, 0, 4, 1, 5), u23 = __builtin_shufflevector(c2, zero, 2, 6, 3, 7);
  const Column xs = __builtin_shufflevector(t01, u01, 0, 1, 4, 5), ys = __builtin_shufflevector(t01, u01, 2, 3, 6, 7);
  const Column zs = __builtin_shufflevector(t23, u23, 0, 1, 4, 5);
  const Column t = m.c[3];
  const Column last = -((xs * t[0] + ys * t[1] + zs * t[2]) * inv);
  const Column columns[3] = {c0 * inv, c1 * inv, c2 * inv};
  for (int col = 0; col < 3; ++col) {
    Column v = columns[col];
    v[3] = last[col];
    std::memcpy(n + 4 * col, &v, sizeof v);
  }
  const Column unit = {0, 0, 0, 1};
  std::memcpy(n + 12, &unit, sizeof unit);
}

void writeInstance(float* record, const Affine& m) {
  store(m, record);
  writeNormalMatrix(m, record + 16);
  const Column tint = {1, 1, 1, 1};
  std::memcpy(record + 32, &tint, sizeof tint);
}

// R_x from a cosine and a sine, laid out as Mat4::rotationX lays them out.
Mat4 swingMatrix(float c, float s) {
  Mat4 r = Mat4::identity();
  r.at(1, 1) = c;
  r.at(1, 2) = -s;
  r.at(2, 1) = s;
  r.at(2, 2) = c;
  return r;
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
  Mat4* frames = colony.antFrames.data();
  float* swings = colony.legSwings.data();

  float* records = colony.antInstances->lock();
  for (int i = 0; i < count; ++i) {
    const Ant& ant = colony.ants[i];
    // T(position) x orientation x R_y(pi): the frame every part of the ant hangs from.
    const Affine frame = product(load(Mat4::translation(ant.position)), toMat4(product(load(ant.orientation), turn)));
    store(frame, frames[i].m);
    swings[4 * i + 0] = std::cos(ant.legAngle);
    swings[4 * i + 1] = std::sin(ant.legAngle);
    swings[4 * i + 2] = std::cos(-ant.legAngle);
    swings[4 * i + 3] = std::sin(-ant.legAngle);
    writeInstance(records + kInstanceFloats * i, product(frame, scale));
  }
  if (textureUnit >= 0) platform::setTexture(textureUnit, colony.antBody->texture);
  drawMesh(colony, *colony.antBody);

  // The legs keep the texture of the body call: the same image.
  const Mat4 turnedScale = toMat4(product(load(turn), scale));
  for (const Leg& leg : kLegs) {
    const Mat4 attach = Mat4::translation(leg.offset);
    const Mat4& legScale = leg.halfTurn ? turnedScale : scale;
    const int swing = leg.negative ? 2 : 0;
    records = colony.antInstances->lock();
    for (int i = 0; i < count; ++i) {
      const Mat4 rotation = swingMatrix(swings[4 * i + swing], swings[4 * i + swing + 1]);
      const Affine m = product(product(product(load(frames[i]), attach), rotation), legScale);
      writeInstance(records + kInstanceFloats * i, m);
    }
    drawMesh(colony, *colony.antLeg);
  }
}
