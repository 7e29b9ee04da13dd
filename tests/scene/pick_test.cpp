#include <gtest/gtest.h>

#include <limits>

#include "scene/collider.h"
#include "scene/mesh_object.h"
#include "scene/scene.h"
#include "scene/world_object.h"
#include "scene_fixture.h"

using scene_test::boxObject;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

Collider box(Vec3 low, Vec3 high) {
  Collider c;
  c.min[0] = low.x, c.min[1] = low.y, c.min[2] = low.z;
  c.max[0] = high.x, c.max[1] = high.y, c.max[2] = high.z;
  return c;
}

// A scene of box-only objects; it owns what it holds.
struct PickScene {
  ~PickScene() {
    for (WorldObject* object : scene.worldObjects) delete object;
    for (MeshObject* piece : scene.roomPieces) delete piece;
  }
  WorldObject* add(MeshObject* body, MeshObject* closedPart = nullptr, MeshObject* openPart = nullptr) {
    int slot = 0;
    while (scene.worldObjects[slot]) ++slot;
    // The boxes are given in world space: an identity model leaves them there.
    return scene.worldObjects[slot] = new WorldObject(body, closedPart, openPart, {0, 0, 0}, 0, 0, 0, false);
  }
  void addRoomPiece(MeshObject* piece) {
    int slot = 0;
    while (scene.roomPieces[slot]) ++slot;
    scene.roomPieces[slot] = piece;
  }
  Scene scene;
};

}  // namespace

TEST(RayHitsBox, SlabCases) {
  struct Case {
    const char* name;
    Collider box;
    Vec3 origin, direction;
    bool hit;
    float t;
    Vec3 normal;
  };
  const Collider unit = box({-1, 0, -1}, {1, 1, 1});
  const Case cases[] = {
      {"straight at the front face", unit, {0, 0.5f, -10}, {0, 0, 1}, true, 9, {0, 0, -1}},
      // Zero direction on x and y with the origin above the y slab: a miss, though t and the
      // normal are still worked out.
      {"parallel ray above the box", unit, {0, 5, -10}, {0, 0, 1}, false, 9, {0, 0, -1}},
      {"parallel ray beside the box", unit, {3, 0.5f, -10}, {0, 0, 1}, false, 9, {0, 0, -1}},
      {"parallel ray along a face", unit, {0, 1, -10}, {0, 0, 1}, true, 9, {0, 1, 0}},  // on an edge: y before z
      {"origin inside", unit, {0, 0.5f, 0}, {1, 0, 0}, true, -1, {-1, 0, 0}},
      {"box behind the origin", unit, {0, 0.5f, 5}, {0, 0, 1}, false, -6, {0, 0, -1}},
      {"thin side face", box({0, 0, 0}, {4, 0.2f, 4}), {-5, 0.15f, 2}, {1, 0, 0}, true, 5, {-1, 0, 0}},
      {"from above, unnormalised", unit, {0, 11, 0.5f}, {0, -2, 0}, true, 5, {0, 1, 0}},
      {"diagonal miss", unit, {-5, 0.5f, -5}, {1, 0, -1}, false, -kInf, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float t = 0;
    Vec3 normal;
    EXPECT_EQ(rayHitsBox(c.box, c.origin, c.direction, t, normal), c.hit);
    if (c.t == -kInf) continue;
    EXPECT_FLOAT_EQ(t, c.t);
    EXPECT_EQ(normal, c.normal);
  }
}

TEST(BoxFaceNormal, NearestFaceWithTiesToTheEarlierAxis) {
  const Collider cube = box({0, 0, 0}, {2, 2, 2});
  EXPECT_EQ(boxFaceNormal(cube, {2, 1, 1}), (Vec3{1, 0, 0}));
  EXPECT_EQ(boxFaceNormal(cube, {1, 0, 1}), (Vec3{0, -1, 0}));
  EXPECT_EQ(boxFaceNormal(cube, {1, 1.5f, 2}), (Vec3{0, 0, 1}));
  EXPECT_EQ(boxFaceNormal(cube, {2, 2, 2}), (Vec3{1, 0, 0}));   // corner: x first
  EXPECT_EQ(boxFaceNormal(cube, {1, 0, 0}), (Vec3{0, -1, 0}));  // edge: y before z
}

TEST(RayHitsMeshObject, NearestColliderGivesDistanceAndNormal) {
  MeshObject* object = boxObject({{{0, 0, 5}, {1, 1, 6}}, {{0, 0, 2}, {1, 1, 3}}});
  Vec3 normal{7, 7, 7};
  EXPECT_FLOAT_EQ(rayHitsMeshObject(object, {0.5f, 0.5f, 0}, {0, 0, 1}, normal), 2.0f);
  EXPECT_EQ(normal, (Vec3{0, 0, -1}));

  Vec3 untouched{7, 7, 7};
  EXPECT_EQ(rayHitsMeshObject(object, {0.5f, 0.5f, 0}, {0, 0, -1}, untouched), kInf);
  EXPECT_EQ(untouched, (Vec3{7, 7, 7}));
  EXPECT_EQ(rayHitsMeshObject(nullptr, {0, 0, 0}, {0, 0, 1}, untouched), kInf);
  delete object;
}

TEST(PickRay, NothingHit) {
  PickScene s;
  s.add(boxObject({{{0, 0, 5}, {1, 1, 6}}}));
  const PickResult pick = pickRay(s.scene, {0.5f, 0.5f, 0}, {0, 0, -1});
  EXPECT_EQ(pick.object, nullptr);
  EXPECT_EQ(pick.distance, kInf);
  EXPECT_EQ(pick.normal, (Vec3{0, 0, 0}));
}

TEST(PickRay, TiesKeepWhatWasTestedFirst) {
  PickScene s;
  WorldObject* first = s.add(boxObject({{{0, 0, 5}, {1, 1, 6}}}));
  s.add(boxObject({{{0, 0, 5}, {2, 2, 7}}}));
  s.addRoomPiece(boxObject({{{-9, -9, 5}, {9, 9, 9}}}));
  const PickResult pick = pickRay(s.scene, {0.5f, 0.5f, 0}, {0, 0, 1});
  EXPECT_EQ(pick.object, first);
  EXPECT_FLOAT_EQ(pick.distance, 5.0f);
}

TEST(PickRay, RoomPieceInFrontHidesObjects) {
  PickScene s;
  s.add(boxObject({{{0, 0, 5}, {1, 1, 6}}}));
  s.addRoomPiece(boxObject({{{-9, -9, 20}, {9, 9, 21}}}));
  s.addRoomPiece(boxObject({{{-9, -9, 3}, {9, 9, 4}}}));
  const PickResult pick = pickRay(s.scene, {0.5f, 0.5f, 0}, {0, 0, 1});
  EXPECT_EQ(pick.object, nullptr);
  EXPECT_FLOAT_EQ(pick.distance, 3.0f);
  EXPECT_EQ(pick.normal, (Vec3{0, 0, -1}));
}

TEST(PickRay, DoorsAndInactiveObjects) {
  PickScene s;
  // Door at z 2..3 in front of the body at z 5..6; the open door stands aside at x 3..4.
  WorldObject* fridge = s.add(boxObject({{{0, 0, 5}, {1, 1, 6}}}), boxObject({{{0, 0, 2}, {1, 1, 3}}}),
                              boxObject({{{0, 0, 1}, {1, 1, 1.5f}}}));
  PickResult pick = pickRay(s.scene, {0.5f, 0.5f, 0}, {0, 0, 1});
  EXPECT_EQ(pick.object, fridge);
  EXPECT_FLOAT_EQ(pick.distance, 2.0f);  // the closed door, not the open one at 1

  fridge->closed = false;
  pick = pickRay(s.scene, {0.5f, 0.5f, 0}, {0, 0, 1});
  EXPECT_EQ(pick.object, fridge);
  EXPECT_FLOAT_EQ(pick.distance, 5.0f);  // through the open door to the body

  fridge->active = false;
  pick = pickRay(s.scene, {0.5f, 0.5f, 0}, {0, 0, 1});
  EXPECT_EQ(pick.object, nullptr);
  EXPECT_EQ(pick.distance, kInf);
}

TEST(PickRay, OriginInsideABoxBeatsEverything) {
  PickScene s;
  s.add(boxObject({{{0, 0, 1}, {1, 1, 2}}}));
  WorldObject* around = s.add(boxObject({{{-5, -5, -5}, {5, 5, 5}}}));
  s.addRoomPiece(boxObject({{{-9, -9, -9}, {9, 9, 9}}}));
  const PickResult pick = pickRay(s.scene, {0.5f, 0.5f, 0}, {0, 0, 1});
  // The room box is entered even further behind (-9) and takes over; with it gone the
  // object around the camera wins with its negative distance.
  EXPECT_EQ(pick.object, nullptr);
  EXPECT_FLOAT_EQ(pick.distance, -9.0f);
  delete s.scene.roomPieces[0];
  s.scene.roomPieces[0] = nullptr;
  const PickResult inside = pickRay(s.scene, {0.5f, 0.5f, 0}, {0, 0, 1});
  EXPECT_EQ(inside.object, around);
  EXPECT_FLOAT_EQ(inside.distance, -5.0f);
}
