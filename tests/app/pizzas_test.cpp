#include "app/pizzas.h"

#include <gtest/gtest.h>

#include <limits>

#include "colony/scent_field.h"
#include "platform/headless/headless.h"
#include "scene/mesh_object.h"
#include "scene/world_object.h"
#include "scene/scene_fixture.h"

namespace {

const Vec3 kDown{0, -1, 0};

// A floor (top at y = 0) and the pizza's three files.
struct PizzaTest : testing::Test {
  // The files have to exist before the first click, because a placement reads them and ends the
  // process if the image is missing. The collider's box runs from y = 0 to 0.1, so a pizza on the
  // floor has its top at 0.1.
  PizzaTest() {
    dir.write("Data/Meshes/pizza.obj", scene_test::boxObj({-0.5f, 0, -0.5f}, {0.5f, 0.1f, 0.5f}));
    dir.write("Data/Meshes/pizza_collider.obj", scene_test::boxObj({-0.5f, 0, -0.5f}, {0.5f, 0.1f, 0.5f}));
    dir.writePng("Data/Textures/pizza.png");
    scene.roomPieces[0] = scene_test::boxObject({{{-50, -1, -50}, {50, 0, 50}}});
    // The kitchen's slots come first; these stand-ins have nothing to hit.
    for (int i = 0; i < kKitchenObjectCount; ++i)
      scene.worldObjects[i] = new WorldObject(scene_test::boxObject({}), nullptr, nullptr, {}, 0, 0, 0, false);
    scent.cells.assign(ScentField::kCellCount, 0.0f);
  }
  ~PizzaTest() override {
    for (WorldObject* object : scene.worldObjects) delete object;
    delete scene.roomPieces[0];
  }
  // Clicks straight down from 5 units above (x, 0, z).
  void clickAt(float x, float z = 0) { clickPizza(scene, scent, {x, 5, z}, kDown, structure); }
  WorldObject* slot(int i) const { return scene.worldObjects[i]; }

  scene_test::TempDataDir dir;
  // Has to be capturing before the first placement, since EveryPizzaReadsItsFilesAgain counts
  // loads by their log lines.
  scene_test::LogCapture log;
  platform::VertexStructure structure = scene_test::meshStructure();
  Scene scene;
  ScentField scent;
};

}  // namespace

TEST_F(PizzaTest, AngleTableTurnsTheUpAxisOntoTheNormal) {
  struct Case {
    Vec3 normal;
    float a2, a3;
  };
  // a2 turns about z and a3 about x. For example, a2 = -kHalfPi takes (0, 1, 0) to (1, 0, 0), and
  // a3 = kHalfPi takes it to (0, 0, 1).
  const Case cases[] = {
      {{0, 1, 0}, 0, 0},        {{0, -1, 0}, kPi, 0},     {{1, 0, 0}, -kHalfPi, 0},
      {{-1, 0, 0}, kHalfPi, 0}, {{0, 0, 1}, 0, kHalfPi},  {{0, 0, -1}, 0, -kHalfPi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.normal.x << " " << c.normal.y << " " << c.normal.z);
    placePizza(scene, scent, {1, 2, 3}, c.normal, structure);
    WorldObject* pizza = slot(kFirstPizzaSlot);
    ASSERT_NE(pizza, nullptr);
    EXPECT_TRUE(pizza->isPizza);
    EXPECT_EQ(pizza->position, (Vec3{1, 2, 3}));
    // Compared exactly with an object built from the expected angles. The up axis below gets a
    // tolerance instead, because the cosine of a float kHalfPi is not quite 0.
    EXPECT_EQ(pizza->model, WorldObject(nullptr, nullptr, nullptr, {1, 2, 3}, 0, c.a2, c.a3, true).model);
    const Vec3 up = transformPoint(pizza->model, {0, 1, 0}) - Vec3{1, 2, 3};
    EXPECT_NEAR(up.x, c.normal.x, 1e-6f);
    EXPECT_NEAR(up.y, c.normal.y, 1e-6f);
    EXPECT_NEAR(up.z, c.normal.z, 1e-6f);
    // Empties the slot again, so the next normal finds its own pizza in kFirstPizzaSlot.
    removePizza(scene, scent, pizza);
  }
}

TEST_F(PizzaTest, ClickOnTheFloorPlacesAFlatPizzaThere) {
  clickAt(2, 3);
  ASSERT_EQ(scene.pizzaCount, 1);
  WorldObject* pizza = slot(kFirstPizzaSlot);
  EXPECT_EQ(pizza->position, (Vec3{2, 0, 3}));
  EXPECT_EQ(pizza->model, Mat4::translation({2, 0, 3}));
  EXPECT_EQ(slot(kFirstPizzaSlot + 1), nullptr);
  EXPECT_EQ(scene.pickedObject, nullptr);  // the floor is no object
  // Its colliders are in world space: the next pick finds it on top of the floor.
  const PickResult pick = pickRay(scene, {2, 5, 3}, kDown);
  EXPECT_EQ(pick.object, pizza);
  // From y = 5 down to the pizza's top at 0.1 is 4.9; a hit on the floor would give 5.
  EXPECT_NEAR(pick.distance, 4.9f, 1e-5f);
}

TEST_F(PizzaTest, RemovingPacksTheLastPizzaIntoTheGap) {
  clickAt(0);
  clickAt(2);
  clickAt(4);
  // Pizzas A, B and C stand in slots 21, 22 and 23.
  WorldObject* b = slot(22);
  WorldObject* c = slot(23);
  // Set by hand to A, so that the removal has a pick to clear; left alone, it would point at an
  // object no longer in the scene.
  scene.pickedObject = slot(21);
  clickAt(0);  // on A
  // C, the last, moves from 23 into A's slot and B stays put. The pizzas thus remain contiguous
  // from the first slot, which loops over pizzaCount depend on.
  EXPECT_EQ(slot(21), c);
  EXPECT_EQ(slot(22), b);
  EXPECT_EQ(slot(23), nullptr);
  EXPECT_EQ(scene.pizzaCount, 2);
  EXPECT_EQ(scene.pickedObject, nullptr);
}

TEST_F(PizzaTest, AtMostSixPizzas) {
  // The pizzas are one unit wide and two apart, so each click falls on bare floor and does not
  // remove a neighbour.
  for (int i = 0; i < 6; ++i) clickAt(2.0f * i);
  EXPECT_EQ(scene.pizzaCount, 6);
  // Six pizzas fill slots 21 to 26. The slot after them stays null, which is where a walk to the
  // first null stops.
  EXPECT_EQ(slot(27), nullptr);
  clickAt(20);
  EXPECT_EQ(scene.pizzaCount, 6);
  placePizza(scene, scent, {30, 0, 0}, {0, 1, 0}, structure);  // also when asked directly
  EXPECT_EQ(scene.pizzaCount, 6);

  clickAt(4);  // on a pizza: removed
  EXPECT_EQ(scene.pizzaCount, 5);
  clickAt(20);
  EXPECT_EQ(scene.pizzaCount, 6);
  // The removed pizza was in 23, so the one from 26 moved there and 26 is the slot the new pizza
  // gets.
  EXPECT_EQ(slot(26)->position, (Vec3{20, 0, 0}));
}

TEST_F(PizzaTest, NothingUnderTheCrosshairDoesNothing) {
  clickPizza(scene, scent, {0, 5, 0}, {0, 1, 0}, structure);
  EXPECT_EQ(scene.pizzaCount, 0);
  EXPECT_EQ(slot(kFirstPizzaSlot), nullptr);
}

TEST_F(PizzaTest, EveryPizzaReadsItsFilesAgain) {
  clickAt(0);
  clickAt(2);
  int images = 0, objects = 0;
  // The image line is matched whole, the object line by its start only, because a figure follows
  // it.
  for (const std::string& line : log.lines()) {
    images += line == "Image Data/Textures/pizza.png";
    objects += line.rfind("Object has 1 collider, diff ", 0) == 0;
  }
  EXPECT_EQ(images, 2);
  EXPECT_EQ(objects, 2);
  EXPECT_NE(slot(21)->body, slot(22)->body);
  // The textures differ per pizza even though the files are the same, while the recorder's live
  // texture count rises by just one for several pizzas, as the next test shows.
  EXPECT_NE(slot(21)->body->texture, slot(22)->body->texture);
}

TEST_F(PizzaTest, RemoveAllReleasesEverythingAndClearsThePick) {
  auto& recorder = platform::headless::recorder();
  // Baselines taken after the fixture is built, so only what the pizzas add and give back is
  // measured.
  const int textures = recorder.liveTextures, vertexBuffers = recorder.liveVertexBuffers,
            indexBuffers = recorder.liveIndexBuffers;
  for (int i = 0; i < 4; ++i) clickAt(2.0f * i);
  EXPECT_EQ(recorder.liveTextures, textures + 1);  // the four share their image
  EXPECT_EQ(recorder.liveVertexBuffers, vertexBuffers + 4);
  scene.pickedObject = slot(23);

  removeAllPizzas(scene, scent);
  EXPECT_EQ(scene.pizzaCount, 0);
  EXPECT_EQ(scene.pickedObject, nullptr);
  for (int i = kFirstPizzaSlot; i < kWorldObjectSlots; ++i) EXPECT_EQ(slot(i), nullptr);
  EXPECT_EQ(recorder.liveTextures, textures);
  EXPECT_EQ(recorder.liveVertexBuffers, vertexBuffers);
  EXPECT_EQ(recorder.liveIndexBuffers, indexBuffers);

  clickAt(0);  // and the slots fill from 21 again
  EXPECT_NE(slot(kFirstPizzaSlot), nullptr);
  EXPECT_EQ(scene.pizzaCount, 1);
}

TEST_F(PizzaTest, ScentReturnsToWhereItWas) {
  const std::vector<float> before = scent.cells;
  clickAt(10, 10);
  clickAt(12, 10);
  // One pizza goes by a click and the other by removeAllPizzas, so both ways must give back the
  // scent. The cells are compared exactly; no rounding residue may remain.
  clickAt(10, 10);  // removes the first
  removeAllPizzas(scene, scent);
  EXPECT_EQ(scent.cells, before);
}

TEST_F(PizzaTest, MissingPizzaFileIsFatalAtPlacement) {
  dir.remove("Data/Textures/pizza.png");
  // The click runs in a child process, so its exit does not end the test run. The message is a
  // regular expression, hence the escaped dots.
  EXPECT_EXIT(clickAt(0), testing::ExitedWithCode(1), "Could not open file Data/Textures/pizza\\.png\\.");
}
