// One ant's frame: mode changes, legs, steering by scent, the step.
#include <cmath>

#include "colony/ant_death.h"
#include "colony/box_index.h"
#include "colony/colony.h"
#include "scene/mesh_object.h"
#include "scene/world_object.h"

namespace {

constexpr float kStep = 0.03f;          // world units per frame, whatever the frame time
constexpr float kLegStep = 0.15f;       // radians per frame
constexpr float kLegTurn = kPi / 4;     // radians
constexpr float kFloorPlane = -1.0f;

// Neighbours of a cell in the plane of the ant's mode; the order decides ties and what is ahead.
constexpr int kRing[8][2] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};

void setVectors(Ant& ant, Vec3 forward, Vec3 up) {
  ant.forward[0] = forward.x, ant.forward[1] = forward.y, ant.forward[2] = forward.z, ant.forward[3] = 0;
  ant.up[0] = up.x, ant.up[1] = up.y, ant.up[2] = up.z, ant.up[3] = 0;
}

void enterMode(Ant& ant, AntMode mode, Vec3 forward, Vec3 up, const Mat4& orientation) {
  setVectors(ant, forward, up);
  ant.orientation = orientation;
  ant.mode = mode;
}

// The probes by scanning every box of the scene, as the reference.
struct ScanProbes {
  const Scene& scene;
  bool touches(const Ant& ant, Vec3 direction) const { return antTouches(ant, scene, direction); }
  bool inTrigger(const Ant& ant) const { return antInTrigger(ant, scene); }
};

// The same answers from the grids of the colony's box index.
struct IndexedProbes {
  const BoxIndex& index;
  bool touches(const Ant& ant, Vec3 direction) const {
    if (ant.position.y + 0.5f * direction.y <= kFloorPlane) return true;
    return index.touches(ant.position + direction);
  }
  bool inTrigger(const Ant& ant) const { return index.inClosedTrigger(ant.position); }
};

// At most one change per frame; returns true when the mode changed.
template <class Probes>
bool changeMode(Ant& ant, const Probes& probes) {
  switch (ant.mode) {
    case AntMode::Walking:
      if (probes.touches(ant, {0, 0, 1})) {
        enterMode(ant, AntMode::Climbing, {0, 1, 0}, {0, 0, -1}, Mat4::rotationX(kHalfPi));
        return true;
      }
      if (!probes.touches(ant, {0, -1, 0})) {
        enterMode(ant, AntMode::Descending, {0, -1, 0}, {0, 0, 1}, Mat4::rotationX(kHalfPi));
        return true;
      }
      return false;
    case AntMode::Climbing:
      if (probes.touches(ant, {0, -1, 0})) {
        enterMode(ant, AntMode::Walking, {0, 0, -1}, {0, 1, 0}, Mat4::rotationY(kHalfPi));
        return true;
      }
      if (!probes.touches(ant, {0, 0, -1})) {
        enterMode(ant, AntMode::Walking, {0, 0, 1}, {0, 1, 0}, Mat4::identity());
        return true;
      }
      return false;
    case AntMode::Descending:
      if (probes.touches(ant, {0, -1, 0})) {
        enterMode(ant, AntMode::Walking, {0, 0, 1}, {0, 1, 0}, Mat4::identity());
        return true;
      }
      return false;
  }
  return false;
}

void swingLegs(Ant& ant) {
  if (ant.legSwingUp) {
    ant.legAngle += kLegStep;
    if (ant.legAngle > kLegTurn) ant.legSwingUp = false;
  } else {
    ant.legAngle -= kLegStep;
    if (ant.legAngle < -kLegTurn) ant.legSwingUp = true;
  }
}

bool meshObjectContains(const MeshObject* object, Vec3 p) {
  if (!object) return false;
  for (int i = 0; i < object->colliderCount; ++i)
    if (boxContains(object->colliders[i], p)) return true;
  return false;
}

// Turns the ant toward the centre of a ring cell.
void headFor(Ant& ant, ScentCell cell) {
  const Vec3 position = ant.position;
  const Vec3 d = ScentField::centreOf(cell) - position;
  const float len = length(d);
  const Vec3 f{d.x / len, d.y / len, d.z / len};
  ant.forward[0] = f.x, ant.forward[1] = f.y, ant.forward[2] = f.z, ant.forward[3] = 0;
  if (ant.mode == AntMode::Walking) {
    // A turn about the ant's up, which is +y whenever it walks.
    ant.orientation = Mat4::rotationY(-(std::atan2(f.z, f.x) + kHalfPi));
  } else {
    ant.up[0] = 0, ant.up[1] = 0, ant.up[2] = -1, ant.up[3] = 0;
    ant.orientation = Mat4::rotationZ(std::atan2(f.y, f.x) + kHalfPi) * Mat4::rotationX(-kHalfPi);
  }
}

}  // namespace

namespace {

template <class Probes>
void updateAntWith(Ant& ant, Colony& colony, const Probes& probes, float dt) {
  if (ant.dead) return;
  if (antDies(ant, colony, probes.inTrigger(ant), dt)) return;
  if (changeMode(ant, probes)) steerAnt(ant, colony.scentField, true);
  swingLegs(ant);
  steerAnt(ant, colony.scentField, false);
  ant.position.x += kStep * ant.forward[0];
  ant.position.y += kStep * ant.forward[1];
  ant.position.z += kStep * ant.forward[2];
}

}  // namespace

void updateAnt(Ant& ant, Colony& colony, const Scene& scene, float dt) {
  updateAntWith(ant, colony, ScanProbes{scene}, dt);
}

void updateAnts(Colony& colony, const Scene& scene, float dt) {
  if (colony.scanEveryBox) {
    for (Ant& ant : colony.ants) updateAnt(ant, colony, scene, dt);
    return;
  }
  colony.boxIndex.refresh(scene);
  const IndexedProbes probes{colony.boxIndex};
  for (Ant& ant : colony.ants) updateAntWith(ant, colony, probes, dt);
}

void steerAnt(Ant& ant, ScentField& field, bool force) {
  const ScentCell here = scentCell(ant.position);
  if (!force) {
    if (here == ant.lastCell) return;  // still in the cell of the last decision
    depositTrail(field, here);
  }
  ant.lastCell = here;
  const Vec3 reach{ant.position.x + ant.forward[0], ant.position.y + ant.forward[1],
                   ant.position.z + ant.forward[2]};
  const ScentCell ahead = scentCell(reach);

  ScentCell ring[8];
  if (ant.mode == AntMode::Walking) {
    for (int k = 0; k < 8; ++k) ring[k] = {here.x + kRing[k][0], here.y, here.z + kRing[k][1]};
  } else if (ant.mode == AntMode::Climbing || ant.mode == AntMode::Descending) {
    for (int k = 0; k < 8; ++k) ring[k] = {here.x + kRing[k][0], here.y + kRing[k][1], here.z};
  } else {
    return;
  }

  // Only the cell ahead and its two ring neighbours can win: a turn of one ring step at most.
  float best = 0.0f;
  int chosen = -1;
  for (int k = 0; k < 8; ++k) {
    const float v = scentAt(field, ring[k]);
    if (!(v > best)) continue;
    if (ahead == ring[(k + 7) % 8] || ahead == ring[k] || ahead == ring[(k + 1) % 8]) {
      best = v;
      chosen = k;
    }
  }
  if (chosen >= 0) headFor(ant, ring[chosen]);
}

bool antTouches(const Ant& ant, const Scene& scene, Vec3 direction) {
  if (ant.position.y + 0.5f * direction.y <= kFloorPlane) return true;
  const Vec3 p = ant.position + direction;
  for (WorldObject* const* slot = scene.worldObjects; *slot; ++slot) {
    // Doors are probed while open too: active and closed are not consulted.
    if (meshObjectContains((*slot)->body, p) || meshObjectContains((*slot)->closedPart, p)) return true;
  }
  for (MeshObject* const* piece = scene.roomPieces; *piece; ++piece)
    if (meshObjectContains(*piece, p)) return true;
  return false;
}
