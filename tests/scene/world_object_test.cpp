/*
 * Checks how a placed object turns its position and three angles into one model matrix, how that
 * matrix carries collision boxes into world space, and how door requests are limited in time. The
 * placement tests build objects directly and compare matrices and box corners. The toggle tests
 * pass the clock in as a number, so no test waits. The trigger tests read small OBJ files from a
 * temporary working folder, and a trigger takes its matrix from an object placed beforehand.
 */
#include "scene/world_object.h"

#include <gtest/gtest.h>

#include "scene/mesh_object.h"
#include "scene_fixture.h"

using scene_test::boxObject;

namespace {

using scene_test::expectBox;

}  // namespace

TEST(WorldObject, ModelIsTranslationTimesRzRyRx) {
  // Each row is in constructor order: the turn about y, then z, then x. The product below applies
  // them to a point as x, y, z, then the move.
  const float angles[][3] = {{0.3f, -1.1f, 2.0f}, {-kHalfPi, 0, 0}, {0, kPi, 0}, {1.0f, 0.5f, -0.25f}};
  for (const auto& a : angles) {
    const Vec3 position{1.5f, -2, 3};
    WorldObject object(nullptr, nullptr, nullptr, position, a[0], a[1], a[2], false);
    const Mat4 expected =
        Mat4::translation(position) * Mat4::rotationZ(a[1]) * Mat4::rotationY(a[0]) * Mat4::rotationX(a[2]);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(object.model.m[i], expected.m[i], 1e-6f) << "element " << i;
    EXPECT_TRUE(object.active);
    EXPECT_TRUE(object.closed);
    EXPECT_EQ(object.trigger, nullptr);
  }
}

TEST(WorldObject, CollidersMoveUnderTheLayoutRotations) {
  struct Case {
    Vec3 position;
    float angle;
    Vec3 low, high;
  };
  // The box (0, 0, 0) .. (1, 1, 2) placed as the kitchen places its furniture.
  const Case cases[] = {
      {{6, 0, 0}, -kHalfPi, {4, 0, 0}, {6, 1, 1}},
      {{2, 0, 0}, kPi, {1, 0, -2}, {2, 1, 0}},
      {{3.5f, 0, 6.5f}, kHalfPi, {3.5f, 0, 5.5f}, {5.5f, 1, 6.5f}},
      {{5, 0, 6.5f}, 0, {5, 0, 6.5f}, {6, 1, 8.5f}},
  };
  // First case traced: a turn of -90 degrees about y sends (x, y, z) to (-z, y, x), so x spans
  // -2..0 and z spans 0..1; adding 6 to x gives 4..6. The turned corners must be sorted again so
  // that min stays below max.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    WorldObject object(boxObject({{{0, 0, 0}, {1, 1, 2}}}), nullptr, nullptr, c.position, c.angle, 0, 0, false);
    expectBox(object.body->colliders[0], c.low, c.high);
    EXPECT_EQ(object.body->colliders[0].transform, object.model);
  }
}

TEST(WorldObject, OpenDoorCollidersStayAsRead) {
  WorldObject object(boxObject({{{0, 0, 0}, {1, 1, 1}}, {{2, 0, 0}, {3, 1, 1}}}), boxObject({{{0, 0, 0}, {1, 1, 1}}}),
                     boxObject({{{0, 0, 0}, {1, 1, 1}}}), {10, 0, 0}, 0, 0, 0, false);
  expectBox(object.body->colliders[0], {10, 0, 0}, {11, 1, 1});
  // The second box shows that the move reaches more than the first collider: 2 + 10 = 12.
  expectBox(object.body->colliders[1], {12, 0, 0}, {13, 1, 1});
  expectBox(object.closedPart->colliders[0], {10, 0, 0}, {11, 1, 1});
  expectBox(object.openPart->colliders[0], {0, 0, 0}, {1, 1, 1});
  EXPECT_EQ(object.openPart->colliders[0].transform, Mat4::zero());
}

TEST(WorldObject, PizzaAnglesTurnTheUpAxis) {
  WorldObject turnedZ(nullptr, nullptr, nullptr, {}, 0, kHalfPi, 0, true);
  const Vec3 up = transformPoint(turnedZ.model, {0, 1, 0});
  EXPECT_NEAR(up.x, -1, 1e-6f);
  EXPECT_NEAR(up.y, 0, 1e-6f);
  EXPECT_NEAR(up.z, 0, 1e-6f);
}

TEST(RequestToggle, CoolDownOfThreeSeconds) {
  WorldObject fridge(boxObject({}), boxObject({}), boxObject({}), {}, 0, 0, 0, false);
  scene_test::LogCapture log;  // after the objects: their loading logs too
  requestToggle(fridge, 0.0f);  // the first request is accepted at once
  EXPECT_FALSE(fridge.closed);
  requestToggle(fridge, 10.0f);
  EXPECT_TRUE(fridge.closed);
  EXPECT_TRUE(log.lines().empty());

  // 11.5 - 10 is under 3 seconds, so the door stays as it was and one line is logged.
  requestToggle(fridge, 11.5f);
  EXPECT_TRUE(fridge.closed);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Cool down: 1.500000"}));
  EXPECT_EQ(fridge.lastToggleTime, 10.0f);  // a refused request does not restart the wait

  requestToggle(fridge, 13.0f);  // exactly 3 s later
  EXPECT_FALSE(fridge.closed);
  EXPECT_EQ(fridge.lastToggleTime, 13.0f);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(RequestToggle, ObjectsWithoutBothDoorsOnlyRestartTheCoolDown) {
  WorldObject chair(boxObject({}), nullptr, nullptr, {}, 0, 0, 0, false);
  scene_test::LogCapture log;  // after the objects: their loading logs too
  requestToggle(chair, 5.0f);
  EXPECT_TRUE(chair.closed);
  EXPECT_EQ(chair.lastToggleTime, 5.0f);
  requestToggle(chair, 6.0f);
  // The logged number is the time since the last accepted request, 6 - 5 = 1, not the 2 seconds
  // still to wait.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Cool down: 1.000000"}));

  WorldObject closedOnly(boxObject({}), boxObject({}), nullptr, {}, 0, 0, 0, false);
  requestToggle(closedOnly, 5.0f);
  EXPECT_TRUE(closedOnly.closed);  // nothing to show when open
}

namespace {
struct TriggerTest : testing::Test {
  TriggerTest() { dir.writePng("Data/Textures/black.png"); }
  scene_test::TempDataDir dir;
  scene_test::LogCapture log;
};
}  // namespace

TEST_F(TriggerTest, BoxIsTheFirstGroupInWorldSpace) {
  dir.write("t_trigger.obj", "o inside\nv 0 0 0\nv 1 1 2\ns off\no other\nv 5 5 5\nv 9 9 9\ns off\nf 1 2 3\n");
  const Mat4 model = WorldObject(nullptr, nullptr, nullptr, {6, 0, 0}, -kHalfPi, 0, 0, false).model;
  Trigger trigger("t_trigger.obj", model, 2.0f, scene_test::meshStructure());
  EXPECT_TRUE(trigger.hasBox);
  expectBox(trigger.box, {4, 0, 0}, {6, 1, 1});
  EXPECT_EQ(trigger.box.transform, model);
  EXPECT_TRUE(boxContains(trigger.box, {5, 0.5f, 0.5f}));
  // The drawable copy is scaled; the box is not.
  const float* gpu = reinterpret_cast<const float*>(trigger.vertexBuffer->data());
  // At 8 floats a vertex, element 24 is the x of the fourth vertex: 9 times the scale 2, without
  // the model's turn or move.
  EXPECT_EQ(gpu[8 * 3 + 0], 18.0f);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Image Data/Textures/black.png"}));
}

TEST_F(TriggerTest, EmptyFirstGroupContainsNothing) {
  // The "s off" ends the first group before any vertex, and the point tested below would lie
  // inside the box of the later two.
  dir.write("e_trigger.obj", "s off\nv 0 0 0\nv 1 1 1\n");
  Trigger trigger("e_trigger.obj", Mat4::identity(), 1.0f, scene_test::meshStructure());
  EXPECT_FALSE(trigger.hasBox);
  EXPECT_FALSE(boxContains(trigger.box, {0.5f, 0.5f, 0.5f}));
}

TEST_F(TriggerTest, MissingFilesAreFatal) {
  dir.write("t_trigger.obj", "v 0 0 0\n");
  // The exit happens in a child process, so the test carries on. The picture still exists here,
  // leaving the OBJ file as the only one missing.
  EXPECT_EXIT(Trigger("gone_trigger.obj", Mat4::identity(), 1.0f, scene_test::meshStructure()),
              testing::ExitedWithCode(1), "Could not open file gone_trigger\\.obj\\.");
  dir.remove("Data/Textures/black.png");
  EXPECT_EXIT(Trigger("t_trigger.obj", Mat4::identity(), 1.0f, scene_test::meshStructure()),
              testing::ExitedWithCode(1), "Could not open file Data/Textures/black\\.png\\.");
}
