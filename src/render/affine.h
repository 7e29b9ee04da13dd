#pragma once
// Matrices whose last row is (0, 0, 0, 1), held as four columns of four lanes: the ants' instance
// matrices, thousands a frame. Inline, so that the drawing loops keep them in registers.
#include <cstring>

#include "render/math.h"

typedef float Column __attribute__((vector_size(16)));

struct Affine {
  Column c[4];
};

inline Affine loadAffine(const Mat4& m) {
  Affine a;
  std::memcpy(a.c, m.m, sizeof a.c);
  return a;
}

inline void storeAffine(const Affine& a, float* out) { std::memcpy(out, a.c, sizeof a.c); }

inline Mat4 toMat4(const Affine& a) {
  Mat4 m;
  storeAffine(a, m.m);
  return m;
}

// a x b, the terms of the last row of b left out: each element is
// ((a_r0 b_0c + a_r1 b_1c) + a_r2 b_2c), plus a_r3 in the last column.
inline Affine product(const Affine& a, const Mat4& b) {
  Affine r;
  for (int c = 0; c < 4; ++c) r.c[c] = a.c[0] * b.m[4 * c] + a.c[1] * b.m[4 * c + 1] + a.c[2] * b.m[4 * c + 2];
  r.c[3] += a.c[3];
  for (int c = 0; c < 3; ++c) r.c[c][3] = 0.0f;
  r.c[3][3] = 1.0f;
  return r;
}

// __builtin_shufflevector: the one lane shuffle both GCC (12 on) and Clang know.
inline Column cross(Column a, Column b) {
  return __builtin_shufflevector(a, a, 1, 2, 0, 3) * __builtin_shufflevector(b, b, 2, 0, 1, 3) -
         __builtin_shufflevector(a, a, 2, 0, 1, 3) * __builtin_shufflevector(b, b, 1, 2, 0, 3);
}

// transpose(inverse(m)) by cofactors, written as 16 floats to n: the upper part is the columns'
// cross products over the determinant, the last row -(inverse x translation). Exact up to
// rounding for every invertible matrix of this form, and far cheaper than a general elimination.
inline void writeNormalMatrix(const Affine& m, float* n) {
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

// R_x from its cosine and sine, laid out as Mat4::rotationX lays them out: swingMatrix(cos t,
// sin t) is rotationX(t), with the sine and cosine computed once for many matrices.
inline Mat4 swingMatrix(float c, float s) {
  Mat4 r = Mat4::identity();
  r.at(1, 1) = c;
  r.at(1, 2) = -s;
  r.at(2, 1) = s;
  r.at(2, 2) = c;
  return r;
}
