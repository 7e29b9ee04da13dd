/*
 * Checks the text form of input scripts and the headless replays that play them. A script is
 * parsed into timed events, and runReplay feeds these to a game and returns the world's hash, the
 * frames run and whether the game was closed. Repeatability is judged by comparing the hashes of
 * two runs. What happens during a run is gathered by the afterFrame callback, which sees the game
 * after each frame and latches what it finds. The saved scripts come from the replays directory
 * under TAVRELLE_TEST_DIR.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <set>

#include "app/game.h"
#include "app/pizzas.h"
#include "scene/world_object.h"

#include "platform/headless/replay.h"
#include "app/headless/replay_runner.h"
#include "support/read_file.h"

using platform::headless::InputScript;
using platform::headless::parseInputScript;

namespace {

// A parse error fails the test with the parser's own message but does not stop it; the caller goes
// on with whatever the script then holds.
InputScript parse(const std::string& text) {
  InputScript script;
  std::string error;
  EXPECT_TRUE(parseInputScript(text, script, error)) << error;
  return script;
}

}  // namespace

TEST(InputScript, FormatsBackToWhatItParsed) {
  const InputScript script =
      parse("# comment\n0.5 keydown W\n0.75 move -3 4\n1 press 1\n1 wheel -2\n1.5 release 1\n2 keyup Escape\n"
            "2.5 focuslost\n3 close\n");
  // The comment line yields no event, so nine lines give eight. Event 4 is "1.5 release 1",
  // counted from 0. Two events share the time 1, so equal times are allowed and keep their order.
  ASSERT_EQ(script.events.size(), 8u);
  EXPECT_EQ(script.events[4].kind, platform::EventKind::Release);
  EXPECT_EQ(script.events[4].source, platform::Source::MouseButton);
  const InputScript again = parse(platform::headless::formatInputScript(script));
  ASSERT_EQ(again.events.size(), script.events.size());
  for (size_t i = 0; i < script.events.size(); ++i) EXPECT_TRUE(again.events[i] == script.events[i]) << i;
}

TEST(InputScript, RejectsLinesItCannotPlayAndNamesThem) {
  // In turn: a time that is no number, an unknown key, a move with one value, an unknown verb, a
  // time earlier than the line before, and a NaN time, which no ordering comparison would catch by
  // itself.
  for (const char* bad : {"x keydown W", "1 keydown Nope", "1 move 3", "1 jump", "2 press 0\n1 press 0", "nan press 0"}) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(parseInputScript(bad, script, error)) << bad;
    EXPECT_NE(error.find("line"), std::string::npos);
  }
}

TEST(Replay, TheSameScriptAndSeedGiveTheSameWorld) {
  const InputScript script = parse(readFile(std::filesystem::path(TAVRELLE_TEST_DIR) / "replays/tour.txt"));
  ReplayOptions options;
  options.frames = 400;
  const ReplayResult first = runReplay(script, options);
  const ReplayResult second = runReplay(script, options);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_EQ(first.framesRun, 400);

  // Without this, a hash that ignored the game's state would pass the comparison above.
  const ReplayResult idle = runReplay(InputScript{}, options);
  EXPECT_NE(idle.hash, first.hash) << "the input changes the world";
}

TEST(Replay, EscapeInTheScriptEndsTheRun) {
  ReplayOptions options;
  options.frames = 100;
  const ReplayResult result = runReplay(parse("0.2 keydown Escape\n"), options);
  EXPECT_TRUE(result.closed);
  // At 1/60 s a frame, 0.2 s would be frame 12; the bound of 20 leaves some slack yet is far from
  // the 100 frames allowed.
  EXPECT_LT(result.framesRun, 20);
}

// Every saved script under tests/replays plays to its end without a crash, twice alike.
TEST(Replay, SavedScriptsReplayDeterministically) {
  // A script added to the directory is covered without a change here. Every entry goes through
  // parse, so a file that is not a script fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TAVRELLE_TEST_DIR) / "replays")) {
    const InputScript script = parse(readFile(entry.path()));
    ReplayOptions options;
    options.frames = 360;
    // Both runs share one process, so state left behind by the first would show as a different
    // hash in the second.
    EXPECT_EQ(runReplay(script, options).hash, runReplay(script, options).hash) << entry.path();
  }
}

// The saved scripts still reach what they were written for: a change of camera or kitchen that
// moves their clicks elsewhere fails here instead of quietly weakening the replay check.
TEST(Replay, SavedScriptsReachEveryFaceTheTableUndersideAndTheDoors) {
  // The flags latch: once set in some frame they stay set, because later clicks in the script may
  // undo what was reached.
  struct Seen {
    std::set<std::array<int, 3>> normals;
    bool underTable = false, sixPizzas = false, doorOpened = false, doorClosedAgain = false;
  };
  auto watch = [](const char* name) {
    Seen seen;
    ReplayOptions options;
    options.afterFrame = [&seen](const Game& game) {
      const Scene& scene = game.scene;
      // Relies on the pizzas being packed from kFirstPizzaSlot without gaps.
      for (int i = 0; i < scene.pizzaCount; ++i) {
        const WorldObject& pizza = *scene.worldObjects[kFirstPizzaSlot + i];
        // The pizza's up axis, turned onto the surface normal.
        const std::array<int, 3> n = {static_cast<int>(std::lround(pizza.model.at(0, 1))),
                                      static_cast<int>(std::lround(pizza.model.at(1, 1))),
                                      static_cast<int>(std::lround(pizza.model.at(2, 1)))};
        // Rounding lets the set count each face once: a column such as (1, -4e-8, 0) becomes (1,
        // 0, 0) and not a seventh normal.
        seen.normals.insert(n);
        const Vec3 p = pizza.position;
        // A normal pointing down is not enough. The pizza must also be below y = 2 and within one
        // unit of x = 5, z = 6.5, so the underside of something else does not count.
        if (n == std::array<int, 3>{0, -1, 0} && p.y < 2 && std::fabs(p.x - 5) < 1 && std::fabs(p.z - 6.5f) < 1)
          seen.underTable = true;
      }
      seen.sixPizzas |= scene.pizzaCount == kMaxPizzas;
      const bool fridgeClosed = scene.worldObjects[0]->closed;
      // A closed fridge counts only after an earlier frame saw it open; a door that is never
      // touched sets neither flag.
      seen.doorClosedAgain |= seen.doorOpened && fridgeClosed;
      seen.doorOpened |= !fridgeClosed;
    };
    runReplay(parse(readFile(std::filesystem::path(TAVRELLE_TEST_DIR) / "replays" / name)), options);
    return seen;
  };

  const Seen surfaces = watch("surfaces.txt");
  EXPECT_EQ(surfaces.normals.size(), 6u);
  EXPECT_TRUE(surfaces.sixPizzas);
  EXPECT_TRUE(surfaces.doorOpened && surfaces.doorClosedAgain);

  const Seen table = watch("table.txt");
  EXPECT_TRUE(table.underTable);
  EXPECT_TRUE(table.doorOpened && table.doorClosedAgain);
}

// The lines of the pads, the touches and the page's buttons read back as they were written, the
// values to the float; a pad's value is held to its axis's scale, as a back-end reports it.
TEST(InputScript, DeviceLinesFormatBackToWhatTheyParsed) {
  using namespace platform;
  namespace pad = gamepad;
  const InputScript script = parse(
      "0.1 padaxis 0 LeftY -0.6\n0.2 padaxis 3 RightTrigger 0.123456789\n0.3 padbutton 1 DpadDown down\n"
      "0.4 padbutton 1 Guide up\n0.5 padremoved 2\n0.6 touch down 7 -40.25 300.5\n0.7 touch cancel 7 1e-3 768\n"
      "0.8 control 40 down\n0.9 control 11 up\n1 padaxis 2 LeftTrigger -0.5\n");
  // The values show two rules. LeftTrigger's -0.5 is held to 0, while LeftY keeps its -0.6, as a
  // stick goes both ways. And 0.123456789 must survive formatting to the exact float, which takes
  // up to nine significant digits.
  const InputEvent expected[] = {
      padAxisOf(0, pad::LeftY, -0.6f, 0.1),
      padAxisOf(3, pad::RightTrigger, 0.123456789f, 0.2),
      pressOf(Source::PadButton, pad::DpadDown, 0.3, 1),
      releaseOf(Source::PadButton, pad::Guide, 0.4, 1),
      padRemovedOf(2, 0.5),
      touchOf({.phase = TouchPhase::Down, .id = 7, .x = -40.25f, .y = 300.5f}, 0.6),
      touchOf({.phase = TouchPhase::Cancel, .id = 7, .x = 1e-3f, .y = 768}, 0.7),
      pressOf(Source::PageButton, 40, 0.8),
      releaseOf(Source::PageButton, 11, 0.9),
      padAxisOf(2, pad::LeftTrigger, 0, 1),
  };
  // Asserted, not just expected, because the loop below indexes both scripts up to this size.
  ASSERT_EQ(script.events.size(), std::size(expected));
  const InputScript again = parse(platform::headless::formatInputScript(script));
  ASSERT_EQ(again.events.size(), script.events.size());
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_TRUE(script.events[i] == expected[i]) << i;
    EXPECT_TRUE(again.events[i] == expected[i]) << i;
  }
}

TEST(InputScript, RejectsDeviceLinesItCannotPlayAndNamesThem) {
  // Covers unknown names and states, missing or non-finite values, a touch id that is no number
  // and indices out of range. Pad 3 is accepted in the test above and pad 4 refused here, so four
  // pads are the limit.
  for (const char* bad : {"1 padaxis 0 Wheel 0.5", "1 padaxis 4 LeftX 0.5", "1 padaxis -1 LeftX 0.5", "1 padaxis 0 LeftX",
                          "1 padaxis 0 LeftX nan", "1 padaxis 0 LeftX inf", "1 padbutton 0 A sideways",
                          "1 padbutton 0 Z down", "1 padbutton 0 A", "1 padremoved", "1 padremoved 9",
                          "1 touch press 1 2 3", "1 touch down 1 2", "1 touch down x 2 3", "1 control 4 maybe",
                          "1 control -1 down", "1 control down"}) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(parseInputScript(std::string("0 press 0\n") + bad, script, error)) << bad;
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << bad << ": " << error;
  }
}

// The devices' script does what it says: the camera flies and turns, the trigger places a pizza
// and takes one, Y opens the doors, X takes every pizza away, a tap places or takes one.
TEST(Replay, TheHandsScriptMovesTurnsPlacesAndOpens) {
  // Holds maxima and latched flags, since the script takes its pizzas away again and the final
  // state would not show them.
  struct {
    int mostPizzas = 0;
    bool pizzasTakenAway = false, doorOpened = false, tapped = false;
    float yawTurned = 0, travelled = 0;
  } seen;
  // Has to be the camera's start position. The first callback adds the distance from here, so any
  // gap would count as travel.
  Vec3 previous{-5.5f, 6.0f, 10.0f};
  float startYaw = 0;
  bool first = true;
  int pizzasBeforeTheTap = 0;
  ReplayOptions options;
  options.afterFrame = [&](const Game& game) {
    // The yaw is taken after the first frame, so a turn within that frame is not measured.
    if (first) startYaw = game.horizontalAngle, first = false;
    // Keeps updating until 8.05 s and so holds the last count before the tap. With 2 pizzas then,
    // either 1 or 3 between 8.3 and 8.4 s sets tapped, whether the tap took one or placed one.
    if (game.gameTime < 8.05) pizzasBeforeTheTap = game.scene.pizzaCount;
    if (game.gameTime > 8.3 && game.gameTime < 8.4) seen.tapped |= game.scene.pizzaCount != pizzasBeforeTheTap;
    // The count starts at 0, so zero means something only once a pizza has been seen.
    seen.pizzasTakenAway |= seen.mostPizzas > 0 && game.scene.pizzaCount == 0;
    seen.mostPizzas = std::max(seen.mostPizzas, game.scene.pizzaCount);
    seen.doorOpened |= !game.scene.worldObjects[0]->closed;
    seen.yawTurned = std::max(seen.yawTurned, std::fabs(game.horizontalAngle - startYaw));
    // Sums the path frame by frame, so flying out and back still counts; the yaw above likewise
    // keeps its largest deviation, to either side.
    seen.travelled += length(game.cameraPos - previous);
    previous = game.cameraPos;
  };
  runReplay(parse(readFile(std::filesystem::path(TAVRELLE_TEST_DIR) / "replays/hands.txt")), options);
  EXPECT_GE(seen.mostPizzas, 1);
  EXPECT_TRUE(seen.pizzasTakenAway);
  EXPECT_TRUE(seen.doorOpened);
  EXPECT_TRUE(seen.tapped);
  EXPECT_GT(seen.yawTurned, 0.5f);
  EXPECT_GT(seen.travelled, 2.0f);
}
