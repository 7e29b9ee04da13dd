/*
 * Folds the state of a Game into 64 bits by running its fields, one after another, through a
 * single Hasher. Each byte alters the running value that the next one meets, so the order of the
 * add calls is part of the result: moving, adding or dropping one gives other hashes for the same
 * state. Fields go in one by one rather than as whole structs, which keeps padding bytes out.
 */
#include "app/world_hash.h"

#include <cstring>

#include "app/game.h"
#include "scene/world_object.h"

namespace {

// FNV-1a over the bit patterns, so -0.0 and NaN payloads count too.
class Hasher {
 public:
  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
      value_ ^= p[i];
      value_ *= 1099511628211ull;
    }
  }
  // Hashes the object's raw bytes, so T must have no padding.
  template <typename T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

void addAnt(Hasher& h, const Ant& ant) {
  h.add(ant.position.x), h.add(ant.position.y), h.add(ant.position.z);
  h.bytes(ant.forward, sizeof ant.forward);
  h.bytes(ant.up, sizeof ant.up);
  h.bytes(ant.orientation.m, sizeof ant.orientation.m);
  h.add(ant.deathTimer);
  h.add(static_cast<uint8_t>(ant.dead));
  h.add(ant.lastCell.x), h.add(ant.lastCell.y), h.add(ant.lastCell.z);
  h.add(ant.legAngle);
  h.add(static_cast<uint8_t>(ant.legSwingUp));
  h.add(static_cast<int>(ant.mode));
}

}  // namespace

uint64_t worldHash(const Game& game) {
  Hasher h;
  h.add(game.cameraPos.x), h.add(game.cameraPos.y), h.add(game.cameraPos.z);
  h.add(game.horizontalAngle), h.add(game.verticalAngle);
  // In the order of the vector: two ants trading places give another hash.
  for (const Ant& ant : game.colony.ants) addAnt(h, ant);
  h.add(game.colony.respawnCounter);
  h.add(game.colony.deadAntCount);
  const std::vector<float>& cells = game.colony.scentField.cells;
  if (!cells.empty()) h.bytes(cells.data(), cells.size() * sizeof(float));
  h.add(game.scene.pizzaCount);
  // The list ends at a null pointer.
  for (WorldObject* const* slot = game.scene.worldObjects; *slot; ++slot) {
    const WorldObject& object = **slot;
    h.add(static_cast<uint8_t>(object.isPizza));
    h.add(static_cast<uint8_t>(object.closed));
    h.add(object.lastToggleTime);
    h.add(object.position.x), h.add(object.position.y), h.add(object.position.z);
  }
  return h.value();
}
