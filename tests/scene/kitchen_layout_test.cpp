// The kitchen built from a folder of tiny stand-in files: every mesh file has its own vertex
// count, so each part can be traced back to the file it came from.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "scene/mesh_object.h"
#include "scene/scene.h"
#include "scene/world_object.h"
#include "scene_fixture.h"

namespace {

// In the order of scene.roomPieces: the tests use one index for this list, kRoomTextures and the
// built pieces. The four walls name the same texture file, yet each wall loads it again, as the
// expected log shows.
const char* const kRoomMeshes[] = {"room_floor", "room_wall1", "room_wall2", "room_wall3", "room_wall4", "room_ceiling"};
const char* const kRoomTextures[] = {"marble_tile", "omi_tapete", "omi_tapete", "omi_tapete", "omi_tapete",
                                     "ceilingTexture"};

// One row for each slot of scene.worldObjects, in slot order. Names are bare: the fixture adds the
// folder, the _collider suffix and the extension. A null door or trigger means that the slot must
// have no such part.
struct Expected {
  const char* body;
  const char* door;  // its open variant is <door>_open
  const char* texture;
  Vec3 position;
  // The expected model uses this times kHalfPi, while turnedBox reduces it to 0..3, so -1 counts
  // there as three turns.
  int quarterTurns;  // about y, in units of pi/2
  const char* trigger;
};

// The order is part of the check, since row n is compared with slot n. Every slot needs a row: a
// list that is too short would leave null bodies, which the fixture turns into std::string.
// Repeated meshes, such as the four chairs, are separate rows and must become separate objects.
const Expected kObjects[kKitchenObjectCount] = {
    {"fridge_body", "fridge_door", "fridgeAndCupboardTexture", {6, 0, 0}, -1, "fridge_trigger"},
    {"cupboard", nullptr, "fridgeAndCupboardTexture", {0, 0, 0}, 2, nullptr},
    {"cake", nullptr, "CakeTexture", {0, 0, 0}, 2, nullptr},
    {"chair", nullptr, "LightFurnitureTexture", {5, 0, 5}, 0, nullptr},
    {"chair", nullptr, "LightFurnitureTexture", {5, 0, 8}, 2, nullptr},
    {"chair", nullptr, "LightFurnitureTexture", {6.5f, 0, 6.5f}, -1, nullptr},
    {"chair", nullptr, "LightFurnitureTexture", {3.5f, 0, 6.5f}, 1, nullptr},
    {"table", nullptr, "LightFurnitureTexture", {5, 0, 6.5f}, 0, nullptr},
    {"oven_body", "oven_door", "ovenTexture", {2, 0, 0}, 2, "oven_trigger"},
    {"stove", nullptr, "stoveTexture_off", {2, 0, 0}, 2, "stove_trigger"},
    {"microwave_body", "microwave_door", "microwaveTexture", {4, 1.4f, 0}, -1, "microwave_trigger"},
    {"cupboard", nullptr, "fridgeAndCupboardTexture", {4, 0, 0}, 2, nullptr},
    {"wash", nullptr, "white", {-2, 0, 0}, 2, "wash_trigger"},
    {"cupboard", nullptr, "fridgeAndCupboardTexture", {-4, 0, 0}, 2, nullptr},
    {"cupboard", nullptr, "fridgeAndCupboardTexture", {4, 0, 13.5f}, 0, nullptr},
    {"cupboard", nullptr, "fridgeAndCupboardTexture", {2, 0, 13.5f}, 0, nullptr},
    {"cupboard", nullptr, "fridgeAndCupboardTexture", {0, 0, 13.5f}, 0, nullptr},
    {"cupboard", nullptr, "fridgeAndCupboardTexture", {-2, 0, 13.5f}, 0, nullptr},
    {"cupboard", nullptr, "fridgeAndCupboardTexture", {-4, 0, 13.5f}, 0, nullptr},
    {"credits", nullptr, "creditsTexture", {-7.95f, 5, 7}, -1, nullptr},
    {"lamp", nullptr, "lampTexture", {0, 9, 7}, 0, nullptr},
};

// These two get no collider file in the fixture, so a build that asked for one would exit with the
// missing-file message.
bool hasCollider(const char* mesh) { return std::string(mesh) != "credits" && std::string(mesh) != "lamp"; }

// The box (lx..hx, ly..hy, lz..hz) turned about y by quarter turns, worked out by hand:
// a quarter turn takes x to -z and z to x.
void turnedBox(Vec3 low, Vec3 high, int quarterTurns, Vec3 position, Vec3& outLow, Vec3& outHigh) {
  // The remainder keeps the sign of a negative number, so -1 % 4 is -1; adding 4 and taking the
  // remainder again gives 3. A value of 2 stays 2.
  for (int i = 0; i < ((quarterTurns % 4) + 4) % 4; ++i) {
    // The new x range is the old z range. The new z range is the old x range negated, so its ends
    // change places and low stays below high: one turn takes the collider box, x 0..1 and z 0..2,
    // to x 0..2 and z -1..0. Both corners are computed before either is stored, because each needs
    // old values of the other.
    const Vec3 l{low.z, low.y, -high.x}, h{high.z, high.y, -low.x};
    low = l;
    high = h;
  }
  // The position is added after the turns, since an object turns about its own origin and is then
  // moved into place.
  outLow = low + position;
  outHigh = high + position;
}

// The extents in x and z differ, so a wrong number of turns gives a different box. The depth of 2
// also tells a collider from the unit box used for the meshes.
const Vec3 kColliderLow{0, 0, 0}, kColliderHigh{1, 1, 2};
const Vec3 kTriggerLow{0.25f, 0.25f, 0.25f}, kTriggerHigh{0.75f, 0.5f, 1.5f};

// Writes a complete set of input files before each test but leaves build() to the test, so that a
// test can replace or remove a file first.
struct KitchenTest : testing::Test {
  KitchenTest() {
    int extra = 0;
    auto mesh = [&](const std::string& name) {
      // A mesh used by several rows keeps its first count and file; writing it again would change
      // the count that identifies it.
      if (vertexCounts.count(name)) return;
      std::string text = scene_test::boxObj({0, 0, 0}, {1, 1, 1});
      // Each new mesh gets one more loose vertex than the one before it: room_floor has 8
      // vertices, room_wall1 has 9, and fridge_body, the seventh mesh, has 14. The loop must use
      // extra before the line below raises it.
      for (int i = 0; i < extra; ++i) text += "v 0.5 0.5 0.5\n";
      vertexCounts[name] = 8 + extra++;
      dir.write("Data/Meshes/" + name + ".obj", text);
    };
    const std::string collider = scene_test::boxObj(kColliderLow, kColliderHigh);
    for (int i = 0; i < 6; ++i) {
      mesh(kRoomMeshes[i]);
      dir.writePng(std::string("Data/Textures/") + kRoomTextures[i] + ".png");
      dir.write(std::string("Data/Meshes/") + kRoomMeshes[i] + "_collider.obj", collider);
    }
    for (const Expected& row : kObjects) {
      mesh(row.body);
      if (hasCollider(row.body)) dir.write(std::string("Data/Meshes/") + row.body + "_collider.obj", collider);
      if (row.door) {
        mesh(row.door);
        mesh(std::string(row.door) + "_open");
        dir.write(std::string("Data/Meshes/") + row.door + "_collider.obj", collider);
      }
      // A ninth vertex at 9, 9, 9 follows the box in a group of its own. The trigger's mesh must
      // count it, but its box must come from the first group alone.
      if (row.trigger)
        dir.write(std::string("Data/Meshes/") + row.trigger + ".obj",
                  scene_test::boxObj(kTriggerLow, kTriggerHigh) + "o rest\nv 9 9 9\ns off\n");
      dir.writePng(std::string("Data/Textures/") + row.texture + ".png");
    }
    // Loaded once by each of the five triggers, as the expected log shows.
    dir.writePng("Data/Textures/black.png");
  }
  ~KitchenTest() override {
    // The lists own nothing themselves, so the fixture deletes what build() made. Unused slots are
    // null and deleting null does nothing; a test that never builds in this process relies on a
    // new Scene holding only nulls.
    for (WorldObject* object : scene.worldObjects) delete object;
    for (MeshObject* piece : scene.roomPieces) delete piece;
  }
  void build() { buildKitchen(scene, scene_test::meshStructure()); }
  // at() throws for a name the fixture never wrote, where operator[] would quietly add a count of
  // 0.
  int vertexCountOf(const std::string& name) { return vertexCounts.at(name); }

  scene_test::TempDataDir dir;
  scene_test::LogCapture log;
  std::map<std::string, int> vertexCounts;
  Scene scene;
};

using scene_test::expectBox;

}  // namespace

TEST_F(KitchenTest, ListsHoldTheirObjectsThenNull) {
  build();
  for (int i = 0; i < 6; ++i) EXPECT_NE(scene.roomPieces[i], nullptr) << i;
  EXPECT_EQ(scene.roomPieces[6], nullptr);
  for (int i = 0; i < kKitchenObjectCount; ++i) EXPECT_NE(scene.worldObjects[i], nullptr) << i;
  EXPECT_EQ(scene.worldObjects[kFirstPizzaSlot], nullptr);
  EXPECT_EQ(scene.pickedObject, nullptr);
  EXPECT_EQ(scene.pizzaCount, 0);
  // RoomPiecesSitAtTheRoomMatrix adds this same offset by hand to the boxes it expects.
  EXPECT_EQ(scene.roomMatrix, Mat4::translation({0, -1, 6.5f}));
}

TEST_F(KitchenTest, EverySlotHasItsFilesAndPlace) {
  build();
  // Gathers the pointers of all slots. A set drops repeats, so its final size falls short if two
  // parts share a mesh or a texture.
  std::set<const MeshObject*> meshes;
  std::set<const platform::Texture*> textures;
  for (int slot = 0; slot < kKitchenObjectCount; ++slot) {
    SCOPED_TRACE(slot);
    const Expected& row = kObjects[slot];
    const WorldObject& object = *scene.worldObjects[slot];
    EXPECT_FALSE(object.isPizza);
    EXPECT_TRUE(object.active);
    EXPECT_TRUE(object.closed);
    EXPECT_EQ(object.position, row.position);
    // The expected matrix comes from a WorldObject without parts, given the row's position and
    // turn, so the same arithmetic yields exactly equal floats. The hand-worked boxes below check
    // the turn independently.
    EXPECT_EQ(object.model,
              WorldObject(nullptr, nullptr, nullptr, row.position, row.quarterTurns * kHalfPi, 0, 0, false).model);
    // ASSERT leaves the test at once, which protects the uses of the pointer that follow.
    ASSERT_NE(object.body, nullptr);
    EXPECT_EQ(object.body->meshData.vertexCount, vertexCountOf(row.body));
    meshes.insert(object.body);
    textures.insert(object.body->texture);

    Vec3 low, high;
    turnedBox(kColliderLow, kColliderHigh, row.quarterTurns, row.position, low, high);
    if (hasCollider(row.body)) {
      ASSERT_EQ(object.body->colliderCount, 1);
      expectBox(object.body->colliders[0], low, high);
    } else {
      EXPECT_EQ(object.body->colliderCount, 0);  // cannot be picked
    }

    if (row.door) {
      ASSERT_NE(object.closedPart, nullptr);
      ASSERT_NE(object.openPart, nullptr);
      EXPECT_EQ(object.closedPart->meshData.vertexCount, vertexCountOf(row.door));
      EXPECT_EQ(object.openPart->meshData.vertexCount, vertexCountOf(std::string(row.door) + "_open"));
      ASSERT_EQ(object.closedPart->colliderCount, 1);
      // The same box as the body's, because the fixture writes the same collider text for both.
      // The open variant has no collider file at all.
      expectBox(object.closedPart->colliders[0], low, high);
      EXPECT_EQ(object.openPart->colliderCount, 0);
      meshes.insert({object.closedPart, object.openPart});
      textures.insert({object.closedPart->texture, object.openPart->texture});
    } else {
      EXPECT_EQ(object.closedPart, nullptr);
      EXPECT_EQ(object.openPart, nullptr);
    }

    if (row.trigger) {
      ASSERT_NE(object.trigger, nullptr);
      EXPECT_EQ(object.trigger->meshData.vertexCount, 9);
      Vec3 triggerLow, triggerHigh;
      turnedBox(kTriggerLow, kTriggerHigh, row.quarterTurns, row.position, triggerLow, triggerHigh);
      expectBox(object.trigger->box, triggerLow, triggerHigh);
      // The box keeps the matrix that moved it into place, and that must be its object's own
      // model.
      EXPECT_EQ(object.trigger->box.transform, object.model);
    } else {
      EXPECT_EQ(object.trigger, nullptr);
    }
  }
  // Nothing is shared: every part loaded its own mesh and texture.
  EXPECT_EQ(meshes.size(), 21u + 3 * 2);
  // Both sets hold 27 pointers: 21 bodies, plus a closed and an open part for the fridge, the oven
  // and the microwave. Triggers are not put in the sets.
  EXPECT_EQ(textures.size(), meshes.size());
}

TEST_F(KitchenTest, RoomPiecesSitAtTheRoomMatrix) {
  // The floor's collider file carries a second box: only the first is moved.
  dir.write("Data/Meshes/room_floor_collider.obj",
            scene_test::boxObj({-8, -1, -7}, {8, 0, 7}) + scene_test::boxObj({0, 0, 0}, {1, 1, 1}));
  build();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const MeshObject& piece = *scene.roomPieces[i];
    EXPECT_EQ(piece.meshData.vertexCount, vertexCountOf(kRoomMeshes[i]));
    // The floor's collider file was replaced above, so its boxes are checked after the loop.
    if (i == 0) continue;
    expectBox(piece.colliders[0], kColliderLow + Vec3{0, -1, 6.5f}, kColliderHigh + Vec3{0, -1, 6.5f});
  }
  const MeshObject& floor = *scene.roomPieces[0];
  ASSERT_EQ(floor.colliderCount, 2);
  // The room matrix adds 0, -1, 6.5: y -1..0 becomes -2..-1, and z -7..7 becomes -0.5..13.5. The
  // second box keeps the coordinates from its file.
  expectBox(floor.colliders[0], {-8, -2, -0.5f}, {8, -1, 13.5f});
  expectBox(floor.colliders[1], {0, 0, 0}, {1, 1, 1});
}

TEST_F(KitchenTest, LogFollowsTheCreationOrder) {
  build();
  // "Object" stands for a mesh object's collider line.
  const std::string fridge = "Image Data/Textures/fridgeAndCupboardTexture.png";
  const std::string furniture = "Image Data/Textures/LightFurnitureTexture.png";
  const std::string oven = "Image Data/Textures/ovenTexture.png";
  const std::string microwave = "Image Data/Textures/microwaveTexture.png";
  const std::string black = "Image Data/Textures/black.png";
  // A part logs its texture and then its collider line. Open doors, triggers, the credits and the
  // lamp have no "Object" after their image because they are built without a collider file.
  // Triggers come last in their group: the oven and the stove are both finished before the two
  // black images.
  const std::vector<std::string> expected = {
      "Image Data/Textures/marble_tile.png", "Object", "Image Data/Textures/omi_tapete.png", "Object",
      "Image Data/Textures/omi_tapete.png", "Object", "Image Data/Textures/omi_tapete.png", "Object",
      "Image Data/Textures/omi_tapete.png", "Object", "Image Data/Textures/ceilingTexture.png", "Object",
      "Load fridge", fridge, "Object", fridge, "Object", fridge, black,
      "Load cupboard and cake", fridge, "Object", "Image Data/Textures/CakeTexture.png", "Object",
      "Load chair", furniture, "Object", furniture, "Object", furniture, "Object", furniture, "Object",
      "Load table", furniture, "Object",
      "Load oven", oven, "Object", oven, "Object", oven, "Image Data/Textures/stoveTexture_off.png", "Object", black,
      black,
      "Load microwave", microwave, "Object", microwave, "Object", microwave, fridge, "Object", black,
      "Load wash", "Image Data/Textures/white.png", "Object", black,
      "Load cupboard", fridge, "Object", fridge, "Object", fridge, "Object", fridge, "Object", fridge, "Object", fridge,
      "Object", "Image Data/Textures/creditsTexture.png", "Image Data/Textures/lampTexture.png"};
  std::vector<std::string> lines;
  for (const std::string& line : log.lines()) {
    // rfind from position 0 can match only at the start, so this is a prefix test. The distances
    // vary with the mesh and are dropped; a line with another collider count stays as it is and
    // fails the comparison.
    if (line.rfind("Object has 1 collider, diff ", 0) == 0)
      lines.push_back("Object");
    else
      lines.push_back(line);
  }
  EXPECT_EQ(lines, expected);
}

TEST_F(KitchenTest, AnyMissingFileEndsTheGame) {
  for (const char* path : {"Data/Meshes/room_wall3_collider.obj", "Data/Meshes/fridge_door_open.obj",
                           "Data/Meshes/wash_trigger.obj", "Data/Textures/lampTexture.png",
                           "Data/Textures/black.png"}) {
    SCOPED_TRACE(path);
    dir.remove(path);
    // build() runs in a child process, so its exit leaves this process and its empty scene
    // untouched for the next path. The ^ and $ require that the error output holds this message
    // and nothing else.
    EXPECT_EXIT(build(), testing::ExitedWithCode(1), std::string("^Could not open file ") + path + "\\.\n$");
    // Put it back as an empty file: an empty mesh or box is allowed, an empty PNG is not.
    if (std::string(path).ends_with(".png"))
      dir.writePng(path);
    else
      dir.write(path, "");
  }
}

// The kitchen from the generated data in the run folder.
TEST(KitchenFromRunData, EveryObjectInItsSlotWithItsBoxes) {
  // One mesh stands for the whole set. If it exists but another file is missing, buildKitchen ends
  // the whole test program instead of skipping.
  if (!std::filesystem::exists("Data/Meshes/room_floor.obj")) GTEST_SKIP() << "no kitchen data in the working folder";
  scene_test::LogCapture log;
  Scene scene;
  buildKitchen(scene, scene_test::meshStructure());
  EXPECT_EQ(scene.roomPieces[6], nullptr);
  EXPECT_EQ(scene.worldObjects[kFirstPizzaSlot], nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(scene.roomPieces[i]->colliderCount, 1) << i;
  // The room matrix lowers each piece by 1, so a floor whose top is at y 0 in its file ends at -1.
  EXPECT_NEAR(scene.roomPieces[0]->colliders[0].max[1], -1.0f, 0.01f);  // the floor's surface
  for (int slot = 0; slot < kKitchenObjectCount; ++slot) {
    SCOPED_TRACE(slot);
    const WorldObject& object = *scene.worldObjects[slot];
    EXPECT_EQ(object.position, kObjects[slot].position);
    EXPECT_EQ(object.body->colliderCount > 0, hasCollider(kObjects[slot].body));
    EXPECT_EQ(object.closedPart != nullptr, kObjects[slot].door != nullptr);
    if (object.closedPart) {
      EXPECT_GT(object.closedPart->colliderCount, 0);
    }
    EXPECT_EQ(object.trigger != nullptr, kObjects[slot].trigger != nullptr);
    if (object.trigger) {
      EXPECT_TRUE(object.trigger->hasBox);
    }
  }
  // There is no fixture to free the objects here. The checks above are all EXPECT, which carry on
  // after a failure, so these loops are still reached.
  for (WorldObject* object : scene.worldObjects) delete object;
  for (MeshObject* piece : scene.roomPieces) delete piece;
}
