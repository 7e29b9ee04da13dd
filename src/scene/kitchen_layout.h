#pragma once
// The kitchen's tables, as buildKitchen builds them: the room's pieces and the 21 objects in slot
// order. Paths are relative to the working directory; nullptr marks a part or file an object
// does not have.
#include "render/math.h"
#include "scene/scene.h"

struct RoomPiece {
  const char* mesh;
  const char* collider;
  const char* texture;
};

constexpr int kRoomPieceCount = 6;
extern const RoomPiece kRoomPieces[kRoomPieceCount];
// roomMatrix: the room's pieces are moved by it, never turned.
inline constexpr Vec3 kRoomOffset{0.0f, -1.0f, 6.5f};

struct KitchenRow {
  const char* body;
  const char* bodyCollider;
  const char* door;
  const char* doorCollider;
  const char* openDoor;
  const char* texture;
  Vec3 position;
  float angle;  // about y
  const char* trigger;
};

// worldObjects slots 0 to 20, in slot order.
extern const KitchenRow kKitchenRows[kKitchenObjectCount];
