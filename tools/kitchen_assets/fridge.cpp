// The fridge-freezer: a hollow white cabinet with shelves and a crisper, two doors hinged on one
// side. Front faces local +x, which its quarter turn (-pi/2) points into the room.
#include "fridge_cupboard_atlas.h"
#include "kitchen.h"

using namespace fridgeAtlas;

namespace {

// The front edge of the cabinet, where the doors close.
constexpr float kFront = 0.75f, kDoorFront = 0.85f;
// The hinge runs along the door's outer edge on the wall side (local -z).
const Vec3 kHinge{kDoorFront, 0, -0.9f};

// A wall of the cabinet: liner inside, enamel on the face that shows outside.
FaceUvs wall(Face outside) {
  FaceUvs f(uv(kInside));
  f.set(outside, uv(kEnamel)).set(PosX, uv(kEnamel));
  return f;
}

Model body() {
  Model m;
  m.solid("back", box(-0.9f, -1, -0.9f, -0.8f, 3.2f, 0.9f), wall(NegX));
  m.solid("side_hinge", box(-0.8f, -1, -0.9f, kFront, 3.2f, -0.82f), wall(NegZ));
  m.solid("side_handle", box(-0.8f, -1, 0.82f, kFront, 3.2f, 0.9f), wall(PosZ));
  m.solid("bottom", box(-0.8f, -1, -0.82f, kFront, -0.85f, 0.82f), wall(NegY));
  m.solid("top", box(-0.8f, 3.05f, -0.82f, kFront, 3.2f, 0.82f), wall(PosY));
  m.solid("divider", box(-0.8f, 1.9f, -0.82f, 0.72f, 2.02f, 0.82f), FaceUvs(uv(kInside)).set(PosX, uv(kGasket)));
  m.solid("shelf_low", box(-0.8f, 0.3f, -0.82f, 0.62f, 0.33f, 0.82f), FaceUvs(uv(kShelf)));
  m.solid("shelf_high", box(-0.8f, 1.1f, -0.82f, 0.62f, 1.13f, 0.82f), FaceUvs(uv(kShelf)));
  m.solid("freezer_shelf", box(-0.8f, 2.55f, -0.82f, 0.62f, 2.58f, 0.82f), FaceUvs(uv(kShelf)));
  m.solid("crisper", box(-0.8f, -0.85f, -0.8f, 0.6f, -0.4f, 0.8f), FaceUvs(uv(kInside)).set(PosX, uv(kCrisper)));
  m.mesh.dropFacesOn({-1, 0, 0});  // against the wall
  m.mesh.dropFacesOn({0, -1, 0});  // on the floor
  return m;
}

Model doors() {
  Model m;
  FaceUvs door(uv(kGasket));
  door.set(PosX, uv(kFridgeDoor)).set(NegX, uv(kInside)).set(PosY, uv(kEnamel)).set(NegZ, uv(kEnamel));
  door.set(PosZ, uv(kEnamel));
  m.solid("fridge_door", box(kFront, -0.92f, -0.9f, kDoorFront, 1.95f, 0.9f), door);
  m.solid("freezer_door", box(kFront, 2.0f, -0.9f, kDoorFront, 3.18f, 0.9f), door);
  m.solid("fridge_handle", box(kDoorFront, 0.9f, 0.68f, 0.94f, 1.8f, 0.78f), FaceUvs(uv(kMetal)));
  m.solid("freezer_handle", box(kDoorFront, 2.1f, 0.68f, 0.94f, 2.8f, 0.78f), FaceUvs(uv(kMetal)));
  return m;
}

}  // namespace

void makeFridge(Output& out) {
  out.model("fridge_body", body(), seenFromFrontAndAbove({1, 0, 0}));
  const Model closed = doors();
  out.model("fridge_door", closed, seenFromFrontAndAbove({1, 0, 0}));
  Mesh open = closed.mesh;
  open.turn({Mat4::rotationY(100 * kPi / 180), kHinge});
  out.mesh("fridge_door_open", open, seenFromFrontAndAbove({1, 0, 0}));
  out.trigger("fridge", box(-0.78f, -0.83f, -0.8f, 0.72f, 3.03f, 0.8f));
  out.texture("fridgeAndCupboardTexture.png", paintFridgeAndCupboardTexture());
}
