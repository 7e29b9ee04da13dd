#pragma once
// The camera: its vectors from the angles, its movement by the held inputs and the sticks, and
// its two matrices. The precision of every step is part of the behaviour (camera.cpp).
#include "app/settings/settings.h"
#include "render/math.h"

struct Game;

void updateCameraVectors(Game& game, Vec3& side);
void moveCamera(Game& game, float dt, Vec3 side);
Mat4 buildViewMatrix(Vec3 axis, Vec3 eye, Vec3 up);
Mat4 buildCameraProjection(float angle = kDefaultProjectionAngle);  // radians, as projectionAngle gives
