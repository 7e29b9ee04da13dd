#pragma once
#include <vector>

#include "render/math.h"
#include "platform/graphics.h"

struct MeshObject;
struct WorldObject;

constexpr int kRoomPieceSlots = 7;     // six pieces, then null
constexpr int kWorldObjectSlots = 28;  // 21 kitchen objects, up to 6 pizzas, then null
constexpr int kKitchenObjectCount = 21;
constexpr int kFirstPizzaSlot = 21;
constexpr int kMaxPizzas = 6;

// The kitchen's lists; both are walked from slot 0 up to the first null.
struct Scene {
  Mat4 roomMatrix;
  MeshObject* roomPieces[kRoomPieceSlots] = {};
  WorldObject* worldObjects[kWorldObjectSlots] = {};
  int pizzaCount = 0;
  WorldObject* pickedObject = nullptr;
};

struct PickResult {
  WorldObject* object = nullptr;   // none when nothing or a room piece was nearest
  float distance = 0;              // +inf when nothing was hit
  Vec3 normal;                     // (0, 0, 0) when nothing was hit
};

PickResult pickRay(const Scene& scene, Vec3 origin, Vec3 direction);

// Builds the room and the 21 kitchen objects in their creation order.
void buildKitchen(Scene& scene, const platform::VertexStructure& meshVertexStructure);
// The same build a piece at a time (a mesh object with its texture, a world object, a trigger,
// a group's log line), in the same order: for a start-up that hands control back between pieces.
class KitchenBuild {
 public:
  KitchenBuild();
  ~KitchenBuild();
  // Builds the next piece; false once the kitchen is built.
  bool step(Scene& scene, const platform::VertexStructure& meshVertexStructure);
  size_t size() const;  // the pieces, built or not

 private:
  struct Piece;
  struct Parts {
    MeshObject* body = nullptr;
    MeshObject* door = nullptr;
    MeshObject* openDoor = nullptr;
  };
  std::vector<Piece> pieces_;
  size_t next_ = 0;
  Parts parts_[kKitchenObjectCount];
};
// Releases every room piece and world object, pizzas included. The game itself never does:
// its kitchen lives until the process ends; tests and tools that build many games do.
void releaseKitchen(Scene& scene);
