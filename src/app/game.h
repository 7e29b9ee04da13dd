#pragma once
// Room app/: the frame and the Game; the rooms below it each hold one part of the game.
// The game's whole state, handed to every callback; nothing of the game lives in globals.
#include <cstdint>
#include <vector>

#include "app/controls/action_curves.h"
#include "app/controls/bindings.h"
#include "app/input/bindings_in_force.h"
#include "app/options/options_devices.h"
#include "app/options/options_screen.h"
#include "app/overlays/overlays.h"
#include "app/settings/player_settings.h"
#include "app/scent/scent_view.h"
#include "app/controls/touch_gestures.h"
#include "colony/colony.h"
#include "platform/input_event.h"
#include "platform/menu_rows.h"
#include "platform/random.h"
#include "platform/window.h"
#include "render/math.h"
#include "render/pipelines.h"
#include "scene/scene.h"

namespace platform {
class Painter;
struct Font;
}  // namespace platform

// The inputs held down, one bit per row of the bindings in force: the two keys of one movement (W
// and the up arrow) are let go one by one. Each pad holds its own, so that removing one lets go of
// its buttons only; a key and a button of one movement together move as one key.
struct HeldInputs {
  uint64_t rows = 0;  // the keyboard's, the mouse's and the page's buttons: a lost focus lets go of them
  uint64_t padRows[platform::gamepad::kMaxPads] = {};
  bool holds(Action action, const BindingsInForce& bindings) const;
};

// Where and how the camera starts, and where "back to the start view" puts it again.
constexpr Vec3 kStartCameraPos{-5.5f, 6.0f, 10.0f};
constexpr float kStartHorizontalAngle = -3.8955750465393066f;
constexpr float kStartVerticalAngle = -0.5f;

struct Game {
  Game() = default;
  // The game's own Game lives until the process ends; tests and tools that build many games
  // release each one's kitchen, colony, pipelines and painter here.
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Camera
  Vec3 cameraPos = kStartCameraPos;
  float horizontalAngle = kStartHorizontalAngle;
  float verticalAngle = kStartVerticalAngle;
  Vec3 lookDirection;
  Vec3 cameraUp;
  Mat4 viewMatrix;
  Mat4 cameraProjection;

  // The input since the last frame, as the devices' callbacks recorded it, in the order it came;
  // the frame acts on it at its start (actOnInput). Its capacity is kept.
  std::vector<platform::InputEvent> inputRecord;
  BindingsInForce bindings;  // the player's, or the table's with the default settings
  PlatformOffers offers;     // what the platform offers the bindings (app/in_force.h)
  platform::ClaimedKeys claimedKeys;  // as last published
  platform::MenuRow shownMenu[OptionsScreen::kMaxRows];  // the open options' rows, as last published
  int shownMenuRows = 0;
  HeldInputs held;  // the rows held down now, by the keys, the mouse, the page's buttons and each pad
  AnalogInput analog;  // sticks and touch: the move and look actions
  TouchGestures touches;
  platform::TouchStick shownStick;  // as the page was last asked to show it
  Device lastDevice = Device::KeyboardMouse;  // the help lists its controls
  bool handsSeen = false;  // an input came: until then lastDevice is the platform's expectation
  platform::gamepad::ConnectedPads pads;  // as the platform told them at the frame's start

  // Clock and loop, in seconds
  double startTime = 0;
  double gameTime = 0;
  double lastMouseMoveTime = 0;  // the time of the last mouse movement, on the frame clock
  bool running = false;
  bool paused = false;  // P: the colony stands still, the rest of the game goes on

  Scene scene;
  Colony colony;
  RenderPipelines render;
  platform::Random random;

  // The painter and the game's fonts, made by createHud; the text of the HUD and the overlays
  // is drawn with these three.
  platform::Painter* hudPainter = nullptr;
  platform::Font* hudFont = nullptr;    // 24: the pizza counter, the hint, "Paused", the help's rows
  platform::Font* smallFont = nullptr;  // 14: the statistics, the help's last line, the map's labels
  platform::Font* titleFont = nullptr;  // 34: the help's title
  Overlays overlays;
  ScentView scentView;  // F2
  PlayerSettings settings;  // the defaults unless the start read the player's
  OptionsScreen optionsScreen;  // O
  OptionsDevices optionsDevices;  // a pad's stick and a finger on the options
};
