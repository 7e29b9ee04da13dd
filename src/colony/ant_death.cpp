#include "colony/ant_death.h"

#include "platform/log.h"
#include "scene/world_object.h"

namespace {

constexpr float kDeadlyTime = 0.5f;  // seconds inside triggers, summed over all visits

// On its back: a half turn about x. Single-precision pi leaves terms of about 8.7e-8 off the
// diagonal, as a half turn built from the sine and cosine of pi/2 does.
Mat4 deathPose() { return Mat4::rotationX(kPi); }

}  // namespace

bool antInTrigger(const Ant& ant, const Scene& scene) {
  for (WorldObject* const* slot = scene.worldObjects; *slot; ++slot) {
    const WorldObject& object = **slot;
    if (!object.trigger || !object.trigger->hasBox) continue;
    if (object.closed && boxContains(object.trigger->box, ant.position)) return true;
  }
  return false;
}

bool antDies(Ant& ant, Colony& colony, bool inDeadlyTrigger, float dt) {
  if (!inDeadlyTrigger) return false;  // leaving a trigger never resets the timer
  ant.deathTimer += dt;
  if (!(ant.deathTimer > kDeadlyTime)) return false;
  colony.deadAntCount += 1;
  platform::log("%i Ant dead at pos %f %f %f", colony.deadAntCount, static_cast<double>(ant.position.x),
                static_cast<double>(ant.position.y), static_cast<double>(ant.position.z));
  ant.dead = true;
  ant.orientation = deathPose();
  return true;
}
