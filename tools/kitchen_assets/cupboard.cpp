// The base cupboard: plinth, carcass, two doors, a drawer and a granite worktop whose top is at
// local y 1.4 (the microwave and the cake stand on it). Front faces local -z.
#include "fridge_cupboard_atlas.h"
#include "kitchen.h"

using namespace fridgeAtlas;

void makeCupboard(Output& out) {
  Model m;
  m.solid("plinth", box(-0.95f, -1, -0.8f, 0.95f, -0.85f, 0.85f), FaceUvs(uv(kPlinth)));
  m.solid("carcass", box(-1, -0.85f, -0.85f, 1, 1.3f, 0.9f), FaceUvs(uv(kCupSide)));
  m.solid("worktop", box(-1, 1.3f, -0.95f, 1, 1.4f, 0.9f), FaceUvs(uv(kCounter)));
  const size_t fronts = m.mark();
  const FaceUvs door = FaceUvs(uv(kCupSide)).set(NegZ, uv(kCupDoor));
  addBox(m.mesh, box(-0.97f, -0.8f, -0.88f, -0.015f, 0.76f, -0.85f), door);
  addBox(m.mesh, box(0.015f, -0.8f, -0.88f, 0.97f, 0.76f, -0.85f), door);
  addBox(m.mesh, box(-0.97f, 0.8f, -0.88f, 0.97f, 1.26f, -0.85f), FaceUvs(uv(kCupSide)).set(NegZ, uv(kDrawer)));
  addBox(m.mesh, box(-0.25f, 1.0f, -0.92f, 0.25f, 1.05f, -0.88f), FaceUvs(uv(kMetal)));
  addBox(m.mesh, box(-0.16f, 0.3f, -0.92f, -0.11f, 0.65f, -0.88f), FaceUvs(uv(kMetal)));
  addBox(m.mesh, box(0.11f, 0.3f, -0.92f, 0.16f, 0.65f, -0.88f), FaceUvs(uv(kMetal)));
  m.collideFrom("fronts", fronts);
  m.mesh.dropFacesOn({0, 0, 1});  // against the wall
  m.mesh.dropFacesOn({0, -1, 0});  // on the floor
  out.model("cupboard", m, seenFromFrontAndAbove({0, 0, -1}));
}
