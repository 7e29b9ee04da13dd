// Camera vectors, movement and the two camera matrices. The precision of every step is part
// of the behaviour: single precision throughout, lengths by double square roots.
#include <algorithm>
#include <cmath>

#include "app/camera.h"
#include "app/game.h"
#include "platform/logical_frame.h"

void updateCameraVectors(Game& game, Vec3& side) {
  const float h = game.horizontalAngle, v = game.verticalAngle;
  game.lookDirection = {std::cos(v) * std::sin(h), std::sin(v), std::cos(v) * std::cos(h)};
  const float a = static_cast<float>(static_cast<double>(h) - static_cast<double>(kHalfPi));
  side = {std::sin(a), 0.0f, std::cos(a)};
  game.cameraUp = cross(side, game.lookDirection);
}

namespace {
// (vector * f) + (vector * f), component by component in single precision.
Vec3 twice(Vec3 v, float f) { return {v.x * f + v.x * f, v.y * f + v.y * f, v.z * f + v.z * f}; }
}  // namespace

void moveCamera(Game& game, float f, Vec3 side) {
  const auto held = [&](Action action) { return game.held.holds(action, game.bindings); };
  Vec3& p = game.cameraPos;
  if (held(Action::MoveRight)) p = p - twice(side, f);
  if (held(Action::MoveLeft)) p = p + twice(side, f);
  if (held(Action::MoveBack)) p = p - twice(game.lookDirection, f);
  if (held(Action::MoveForward)) p = p + twice(game.lookDirection, f);
  if (held(Action::MoveDown)) p = p - twice(game.cameraUp, f);
  if (held(Action::MoveUp)) p = p + twice(game.cameraUp, f);

  // The sticks' share: what keys and stick together ask on an axis, no more than a key, less what
  // the keys moved already. Nothing is touched while the sticks rest, so a game without them
  // moves exactly as by the keys alone.
  const MoveAmount stick = moveAction(game.analog);
  if (stick.x == 0 && stick.z == 0) return;
  const float keysX = static_cast<float>(held(Action::MoveRight)) - static_cast<float>(held(Action::MoveLeft));
  const float keysZ = static_cast<float>(held(Action::MoveForward)) - static_cast<float>(held(Action::MoveBack));
  const float extraX = std::clamp(keysX + stick.x, -1.0f, 1.0f) - keysX;
  const float extraZ = std::clamp(keysZ + stick.z, -1.0f, 1.0f) - keysZ;
  if (extraX != 0) p = p - twice(side, f * extraX);
  if (extraZ != 0) p = p + twice(game.lookDirection, f * extraZ);
}

Mat4 buildViewMatrix(Vec3 axis, Vec3 eye, Vec3 up) {
  const float axisLength = length(axis);
  const Vec3 z{axis.x / axisLength, axis.y / axisLength, axis.z / axisLength};
  const Vec3 upCrossZ = cross(up, z);
  const float sideLength = length(upCrossZ);
  const Vec3 x{upCrossZ.x / sideLength, upCrossZ.y / sideLength, upCrossZ.z / sideLength};
  const Vec3 y = cross(z, x);
  Mat4 view;
  const Vec3 rows[3] = {x, y, z};
  for (int r = 0; r < 3; ++r) {
    view.at(r, 0) = rows[r].x;
    view.at(r, 1) = rows[r].y;
    view.at(r, 2) = rows[r].z;
    view.at(r, 3) = -dot(rows[r], eye);
  }
  view.at(3, 3) = 1.0f;
  return view;
}

// The picture's width over its height is the logical frame's: 4:3.
Mat4 buildCameraProjection(float angle) {
  constexpr float kAspect = static_cast<float>(platform::kLogicalFrame.width) / platform::kLogicalFrame.height;
  const float ys = std::cos(angle) / std::sin(angle);
  const float nearPlane = 0.1f, farPlane = 1000.0f;
  Mat4 p;
  p.at(0, 0) = ys / kAspect;
  p.at(1, 1) = ys;
  p.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
  p.at(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
  p.at(3, 2) = 1.0f;
  return p;
}
