#pragma once
#include "colony/scent_field.h"
#include "render/math.h"

enum class AntMode : int { Walking = 0, Climbing = 3, Descending = 4 };

// An ant faces -z with its back up (+y) when its orientation is the identity.
struct Ant {
  Vec3 position;
  float forward[4] = {0, 0, -1, 0};
  float up[4] = {0, 1, 0, 0};
  Mat4 orientation = Mat4::identity();
  float deathTimer = 0;
  bool dead = false;
  ScentCell lastCell;
  float legAngle = 0;
  bool legSwingUp = false;
  AntMode mode = AntMode::Walking;
};
