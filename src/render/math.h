#pragma once
// Base maths of the game.
// Conventions, stated once:
//  - Vec3 is three floats; y is up; positions are world units, angles radians.
//  - Mat4 is 16 floats in column-major order: element (row r, column c) is m[4c + r].
//    Vectors are columns and products apply right to left: P * V * M * (pos, 1).
//    Translations sit in m[12], m[13], m[14].
//  - rotationX(t) turns (0,1,0) into (0,cos t,sin t); rotationY(t) turns (0,0,1) into
//    (sin t,0,cos t); rotationZ(t) turns (1,0,0) into (cos t,sin t,0).
//  - Everything is single precision unless a function says otherwise.

#include <numbers>

// Pi and its half in single precision, as every turn of the game is given.
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kHalfPi = kPi / 2;

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float length(Vec3 v);  // square root taken in double of the single-precision sum

struct Mat4 {
  float m[16] = {};

  float& at(int row, int col) { return m[4 * col + row]; }
  float at(int row, int col) const { return m[4 * col + row]; }

  static Mat4 zero() { return {}; }
  static Mat4 identity();
  static Mat4 translation(Vec3 v);
  static Mat4 scale(float s);        // uniform in x, y, z; w unchanged
  static Mat4 rotationX(float angle);  // sine and cosine in single precision
  static Mat4 rotationY(float angle);
  static Mat4 rotationZ(float angle);
};

Mat4 operator*(const Mat4& a, const Mat4& b);
Vec3 transformPoint(const Mat4& m, Vec3 p);  // w = 1 in, w dropped out
Mat4 transpose(const Mat4& m);
Mat4 inverse(const Mat4& m);  // Gauss-Jordan with partial pivoting; zero matrix when singular
bool operator==(const Mat4& a, const Mat4& b);
