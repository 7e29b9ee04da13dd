/*
 * Builds, multiplies, transposes and inverts 4x4 matrices, with vector length and point transform
 * beside them. The builders start from the identity and overwrite only the elements their
 * transform changes, so their last row stays (0, 0, 0, 1). Results are returned by value and no
 * state is shared, so a result may be assigned over its own operand.
 */
#include "render/math.h"

#include <cmath>
#include <utility>

float length(Vec3 v) { return static_cast<float>(std::sqrt(static_cast<double>(v.x * v.x + v.y * v.y + v.z * v.z))); }

Mat4 Mat4::identity() {
  Mat4 r;
  r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
  return r;
}

Mat4 Mat4::translation(Vec3 v) {
  Mat4 r = identity();
  r.m[12] = v.x;
  r.m[13] = v.y;
  r.m[14] = v.z;
  return r;
}

Mat4 Mat4::scale(float s) {
  Mat4 r = identity();
  r.m[0] = r.m[5] = r.m[10] = s;
  return r;
}

Mat4 Mat4::rotationX(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  Mat4 r = identity();
  r.at(1, 1) = c;
  r.at(1, 2) = -s;
  r.at(2, 1) = s;
  r.at(2, 2) = c;
  return r;
}

Mat4 Mat4::rotationY(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  Mat4 r = identity();
  r.at(0, 0) = c;
  r.at(0, 2) = s;
  r.at(2, 0) = -s;
  r.at(2, 2) = c;
  return r;
}

Mat4 Mat4::rotationZ(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  Mat4 r = identity();
  r.at(0, 0) = c;
  r.at(0, 1) = -s;
  r.at(1, 0) = s;
  r.at(1, 1) = c;
  return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[4 * k + row] * b.m[4 * c + k];
      r.m[4 * c + row] = sum;
    }
  return r;
}

// The last row is not read and nothing is divided by w, so this suits affine matrices, not
// projections. With translation({1, 2, 3}) the point (1, 0, 0) gives (2, 2, 3).
Vec3 transformPoint(const Mat4& m, Vec3 p) {
  return {m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12],
          m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13],
          m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14]};
}

Mat4 transpose(const Mat4& m) {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r.at(row, c) = m.at(c, row);
  return r;
}

Mat4 inverse(const Mat4& input) {
  float a[4][8];
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) {
      a[row][c] = input.at(row, c);
      a[row][c + 4] = row == c ? 1.0f : 0.0f;
    }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 4; ++row)
      if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
    // The pivot is the largest candidate left, so a zero means no remaining row can serve. The
    // test is exact: a nearly singular matrix passes it and can give very large elements.
    if (a[pivot][col] == 0.0f) return Mat4::zero();
    // Whole rows of eight change places, so the right half, which ends as the inverse, undergoes
    // the same steps as the left.
    if (pivot != col) std::swap(a[pivot], a[col]);
    const float inv = 1.0f / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= inv;
    for (int row = 0; row < 4; ++row) {
      if (row == col) continue;
      const float f = a[row][col];
      if (f == 0.0f) continue;
      for (int c = 0; c < 8; ++c) a[row][c] -= f * a[col][c];
    }
  }
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r.at(row, c) = a[row][c + 4];
  return r;
}

// Exact, without tolerance: 0 equals -0, and a matrix holding a NaN differs even from itself.
bool operator==(const Mat4& a, const Mat4& b) {
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}
