// The bindings table drives the input and the controls help: every input does what it did, the
// help draws the table's lines, and F12 exists only where screenshots do.
#include "app/controls/bindings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/controls/input_names.h"
#include "app/in_force.h"
#include "app/overlays/crosshair.h"
#include "platform/font.h"
#include "platform/gamepad.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "platform/screenshot.h"
#include "scene/world_object.h"
#include "support/draw_capture.h"
#include "support/game_fixture.h"
#include "support/log_capture.h"
#include "support/send_input.h"

namespace {

namespace key = platform::key;
constexpr Action kMovements[] = {Action::MoveForward, Action::MoveBack, Action::MoveLeft,
                                 Action::MoveRight,   Action::MoveUp,   Action::MoveDown};

// What an input may change, seen from outside.
struct Seen {
  bool running, paused, help, statistics;
  ScentMode scent;
  int pizzas, closedDoors;
  int toggledNow;  // world objects asked to open or close at this game time
  int held;  // a bit per movement of kMovements
  size_t logLines;
  Vec3 camera;
  float horizontal, vertical;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "running " << s.running << ", paused " << s.paused << ", help " << s.help << ", statistics "
             << s.statistics << ", scent " << static_cast<int>(s.scent) << ", pizzas " << s.pizzas
             << ", closed doors " << s.closedDoors << ", toggled now " << s.toggledNow << ", held " << s.held << ", log lines " << s.logLines
             << ", camera " << s.camera.x << " " << s.camera.y << " " << s.camera.z << ", angles " << s.horizontal
             << " " << s.vertical;
}

class BindingsTest : public GameTest {
 protected:
  void TearDown() override { platform::headless::installScreenshots(); }

  Seen seen() const {
    Seen s{game->running, game->paused, game->overlays.help, game->overlays.statistics, game->scentView.mode,
           game->scene.pizzaCount, 0, 0, 0, log.lines().size(), game->cameraPos, game->horizontalAngle,
           game->verticalAngle};
    for (WorldObject* const* slot = game->scene.worldObjects; *slot; ++slot) {
      s.closedDoors += (*slot)->closedPart && (*slot)->closed;
      s.toggledNow += (*slot)->lastToggleTime == static_cast<float>(game->gameTime);
    }
    for (int i = 0; i < 6; ++i) s.held |= game->held.holds(kMovements[i], game->bindings) << i;
    return s;
  }

  LogCapture log;
};

struct Case {
  const char* name;
  void (*input)(Game&);
  void (*expect)(Seen&, const Game&);  // what the input changes, from the state before
  void (*undo)(Game&);    // back to the start for the next case
};

constexpr int bit(Action a) {
  for (int i = 0; i < 6; ++i)
    if (kMovements[i] == a) return 1 << i;
  return 0;
}

template <int Key, Action A>
constexpr Case held(const char* name) {
  return {name, [](Game& g) { keyDown(g, Key); }, [](Seen& s, const Game&) { s.held = bit(A); },
          [](Game& g) { keyUp(g, Key); }};
}

// Keys of no binding: they reach the game and change nothing.
template <int Key>
constexpr Case unbound(const char* name) {
  return {name, [](Game& g) { keyDown(g, Key); }, [](Seen&, const Game&) {}, [](Game& g) { keyUp(g, Key); }};
}

void nothing(Game&) {}

// The glyph quads drawn with a font in the captured draws, and those a text needs.
int quadsWith(const DrawCapture& capture, const platform::Font* font) {
  int quads = 0;
  for (const CapturedDraw& draw : capture.draws)
    if (draw.floatsPerVertex == 9 && draw.textures[0] == font->atlas) quads += draw.indexCount / 6;
  return quads;
}
int glyphs(const platform::Font* font, const char* text) {
  int n = 0;
  platform::GlyphQuad quad;
  for (const char* c = text; *c; ++c) n += platform::glyphQuad(*font, static_cast<unsigned char>(*c), 0, 0, quad);
  return n;
}

}  // namespace

// Each key and button as it was before the bindings were a table, on one game in turn: the change
// it made, and nothing else.
TEST_F(BindingsTest, EveryInputDoesWhatItDidAndNothingElse) {
  const Case cases[] = {
      held<key::W, Action::MoveForward>("W"),
      held<key::Up, Action::MoveForward>("Up"),
      held<key::S, Action::MoveBack>("S"),
      held<key::Down, Action::MoveBack>("Down"),
      held<key::A, Action::MoveLeft>("A"),
      held<key::Left, Action::MoveLeft>("Left"),
      held<key::D, Action::MoveRight>("D"),
      held<key::Right, Action::MoveRight>("Right"),
      held<key::Space, Action::MoveUp>("Space"),
      held<key::Control, Action::MoveDown>("Control"),
      {"Escape", [](Game& g) { keyDown(g, key::Escape); }, [](Seen& s, const Game&) { s.running = false; },
       [](Game& g) { g.running = true; }},
      {"L", [](Game& g) { keyDown(g, key::L); }, [](Seen& s, const Game&) { s.logLines += 3; }, nothing},
      {"P", [](Game& g) { keyDown(g, key::P); }, [](Seen& s, const Game&) { s.paused = true; },
       [](Game& g) { keyDown(g, key::P); }},
      {"F1", [](Game& g) { keyDown(g, key::F1); }, [](Seen& s, const Game&) { s.help = true; },
       [](Game& g) { keyDown(g, key::F1); }},
      {"F2", [](Game& g) { keyDown(g, key::F2); }, [](Seen& s, const Game&) { s.scent = ScentMode::Map; },
       [](Game& g) { keyDown(g, key::F2), keyDown(g, key::F2); }},
      {"F3", [](Game& g) { keyDown(g, key::F3); }, [](Seen& s, const Game&) { s.statistics = true; },
       [](Game& g) { keyDown(g, key::F3); }},
      {"left click", [](Game& g) { mousePress(g, 0); },
       [](Seen& s, const Game&) { s.pizzas = 1, s.logLines += 2; },  // the pizza's mesh is loaded, as logged
       nothing},
      {"R", [](Game& g) { keyDown(g, key::R); }, [](Seen& s, const Game&) { s.pizzas = 0; }, nothing},
      // The start camera's cupboard has no door: asked to open, it only starts its cool-down.
      {"right click", [](Game& g) { mousePress(g, 1); }, [](Seen& s, const Game&) { s.toggledNow = 1; }, nothing},
      {"T", [](Game& g) { keyDown(g, key::T); },
       [](Seen& s, const Game& g) {
         s.closedDoors = 0;
         for (WorldObject* const* slot = g.scene.worldObjects; *slot; ++slot) ++s.toggledNow;
       },
       nothing},
      {"middle click", [](Game& g) { mousePress(g, 2); }, [](Seen&, const Game&) {}, nothing},
      {"wheel two notches away", [](Game& g) { mouseWheel(g, -2); },
       [](Seen& s, const Game& g) {
         const Vec3 look = g.lookDirection;
         s.camera = {s.camera.x + 2.0f * look.x, s.camera.y + 2.0f * look.y, s.camera.z + 2.0f * look.z};
       },
       [](Game& g) { mouseWheel(g, 2); }},
      unbound<'Q'>("Q"),
      unbound<'0'>("0"),
      unbound<key::F1 + 3>("F4"),
      unbound<key::F1 + 9>("F10"),
      unbound<0x1000 + 40>("Enter"),
  };
  frame();  // the start camera picks a cupboard
  ASSERT_NE(game->scene.pickedObject, nullptr);
  ASSERT_FALSE(game->scene.pickedObject->isPizza);
  for (const Case& c : cases) {
    frame(kToggleCoolDown + 0.5);  // doors may move again
    Seen expected = seen();
    c.expect(expected, *game);
    c.input(*game);
    EXPECT_EQ(seen(), expected) << c.name;
    c.undo(*game);
  }
}

// The keyboard's help: a line names the key of every row it covers by the key's own name (the
// designed words of the movement keys, the mouse and the wheel aside); a line whose action needs
// what the platform lacks is left out, and nothing else.
TEST(BindingTable, HelpLinesNameTheirKeysAndFollowTheOffers) {
  const std::span<const Binding> table = bindingTable();
  const auto lines = [](PlatformOffers offers) {
    std::vector<int> rows;
    forEachHelpRow(Device::KeyboardMouse, offers, [&](int row, const Binding&) { rows.push_back(row); });
    return rows;
  };
  const std::vector<int> all = lines({.screenshots = true, .fullScreen = true});
  for (const int row : all) {
    const Binding& line = table[row];
    if (line.input.kind != InputKind::Key || isHeld(line.action)) continue;  // "W A S D, arrows", "Space, Control"
    EXPECT_EQ(inputName(line.input), helpWordsOf(row)) << line.helpText;
  }
  for (const bool screenshots : {true, false})
    for (const bool fullScreen : {true, false}) {
      std::vector<int> expected = all;
      std::erase_if(expected, [&](int row) { return !exists(table[row].needs, {screenshots, fullScreen}); });
      EXPECT_EQ(lines({.screenshots = screenshots, .fullScreen = fullScreen}), expected);
      EXPECT_EQ(expected.size(), all.size() - !screenshots - !fullScreen) << "F12 and F11 need them, no other line";
    }
  EXPECT_STREQ(helpInputsOf(Action::ToggleHelp), "F1");
}

// Each input has one row; held actions come from inputs that report their release (keys, pad
// buttons and triggers, the page's buttons), never from the mouse's clicks or a finger's gestures.
TEST(BindingTable, EachInputHasOneRow) {
  const std::span<const Binding> table = bindingTable();
  for (size_t row = 0; row < table.size(); ++row) {
    EXPECT_EQ(bindingRow(table[row].input), static_cast<int>(row)) << "row " << row;
    if (isHeld(table[row].action)) {
      const InputKind kind = table[row].input.kind;
      EXPECT_TRUE(kind == InputKind::Key || kind == InputKind::PadButton || kind == InputKind::PadTrigger ||
                  kind == InputKind::PageButton)
          << "row " << row;
    }
  }
  EXPECT_LE(table.size(), static_cast<size_t>(kMaxBindings));
  EXPECT_EQ(bindingRow({InputKind::Key, 'Q'}), -1);
}

// The panel draws the table's lines in the HUD's font, F12's only where screenshots are saved.
TEST_F(BindingsTest, HelpPanelDrawsTheTablesLines) {
  game->overlays.help = true;
  int drawnWithScreenshots = 0;
  for (const bool screenshots : {true, false}) {
    if (!screenshots) platform::headless::removeScreenshots();
    ASSERT_EQ(platform::screenshotsAvailable(), screenshots);
    applySettings(*game);  // the offers are asked of the platform with the settings, as at a start
    DrawCapture capture;
    frame();
    char counter[32];
    std::snprintf(counter, sizeof counter, "You have %i pizza", kMaxPizzas - game->scene.pizzaCount);
    int expected = glyphs(game->hudFont, counter);
    forEachHelpLine(platformOffers(), [&](const char* inputs, const char* text) {
      expected += glyphs(game->hudFont, inputs) + glyphs(game->hudFont, text);
    });
    for (int state = 0; state < kCrosshairStates; ++state)  // the crosshair's legend
      expected += glyphs(game->hudFont, crosshairLegend(static_cast<CrosshairState>(state)));
    const int drawn = quadsWith(capture, game->hudFont);
    EXPECT_EQ(drawn, expected) << "screenshots " << screenshots;
    if (screenshots) drawnWithScreenshots = drawn;
    else EXPECT_EQ(drawnWithScreenshots - drawn, glyphs(game->hudFont, "F12save a screenshot"));
  }
}

// The buttons a pad has no row for, and the page's buttons, which have no help line (the page
// shows their labels); each device's help (what a pad and a touch do is played in
// gamepad_test.cpp and touch_play_test.cpp).
TEST(BindingTable, EachDevicesHelpAndTheButtonsWithout) {
  namespace pad = platform::gamepad;
  for (int button : {pad::A, pad::B, pad::LeftStick, pad::DpadLeft, pad::DpadRight})
    EXPECT_EQ(bindingRow({InputKind::PadButton, button}), -1) << button;

  std::vector<std::string> buttons;
  forEachPageButton([&](int row, const Binding& binding) {
    EXPECT_EQ(bindingRow(platform::Source::PageButton, row), row) << binding.label << ": the page sends its row";
    EXPECT_EQ(binding.helpInputs, nullptr) << binding.label;
    buttons.push_back(binding.label);
  });
  for (int row : {-1, 0, static_cast<int>(bindingTable().size())})
    EXPECT_EQ(bindingRow(platform::Source::PageButton, row), -1) << "row " << row << " is no page button";
  EXPECT_EQ(buttons, (std::vector<std::string>{"Move up", "Move down", "Open or close every door", "Remove all pizzas",
                                               "Pause the ants", "Show the controls", "Scent view", "Options",
                                               "Back to the start view"}));

  const auto linesOf = [](Device device) {
    std::vector<std::string> lines;
    forEachHelpLine(device, {.screenshots = true, .fullScreen = true}, [&](const char* inputs, const char* text) {
      lines.push_back(std::string(inputs).append(": ").append(text));
    });
    return lines;
  };
  EXPECT_EQ(linesOf(Device::Gamepad),
            (std::vector<std::string>{"Left stick: move", "Right stick: look around", "RB, LB: move up, down",
                                      "Right trigger: place or take a pizza", "Left trigger: open or close a door",
                                      "Y: open or close every door", "X: take every pizza away",
                                      "Start: pause the ants", "Back: this help", "D-pad up: scent: map, cloud, off",
                                      "D-pad down: frame statistics", "Guide: options",
                                      "Right stick press: back to the start view"}));
  EXPECT_EQ(linesOf(Device::Touch), (std::vector<std::string>{"Left thumb: move", "Drag: look around",
                                                               "Tap: place or take a pizza", "Hold: open or close a door"}));
  EXPECT_STREQ(helpInputsOf(Action::ToggleHelp, Device::Gamepad), "Back");
  EXPECT_STREQ(helpInputsOf(Action::Quit, Device::Gamepad), "");
  for (const Binding& binding : bindingTable())
    EXPECT_EQ(bindingRowsOf(binding.action) >> bindingRow(binding.input) & 1, 1u) << bindingRow(binding.input);
}
