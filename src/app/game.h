#pragma once
// The game's whole state, handed to every callback; nothing of the game lives in globals.
#include <cstdint>

#include "app/actions.h"
#include "app/bindings.h"
#include "app/overlays.h"
#include "app/player_settings.h"
#include "app/scent_view.h"
#include "app/touch_gestures.h"
#include "colony/colony.h"
#include "platform/random.h"
#include "render/math.h"
#include "render/pipelines.h"
#include "scene/scene.h"

namespace platform {
class Painter;
struct Font;
}  // namespace platform

// The inputs held down, one bit per row of the bindings table: the two keys of one movement (W
// and the up arrow) are let go one by one. Each pad holds its own, so that removing one lets go of
// its buttons only; a key and a button of one movement together move as one key.
struct HeldKeys {
  uint64_t rows = 0;  // keyboard and mouse
  uint64_t padRows[platform::gamepad::kMaxPads] = {};
  uint64_t pageRows = 0;  // the page's on-screen buttons
  bool holds(Action action) const;
};

struct Game {
  Game() = default;
  // The game's own Game lives until the process ends; tests and tools that build many games
  // release each one's kitchen, colony, pipelines and painter here.
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Camera
  Vec3 cameraPos{-5.5f, 6.0f, 10.0f};
  float horizontalAngle = -3.8955750465393066f;
  float verticalAngle = -0.5f;
  Vec3 lookDirection;
  Vec3 cameraUp;
  Mat4 viewMatrix;
  Mat4 cameraProjection;

  HeldKeys keys;
  AnalogInput analog;  // sticks and touch: the move and look actions
  TouchGestures touches;
  platform::TouchStick shownStick;  // as the page was last asked to show it
  Device lastDevice = Device::KeyboardMouse;  // the help lists its controls

  // Clock and loop, in seconds
  double startTime = 0;
  double gameTime = 0;
  double lastMouseMoveTime = 0;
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
};

constexpr float kPitchLimit = 1.5393804f;  // 0.49 pi

// Start-up and frame
void initGame(Game& game);
void updateAndDrawFrame(Game& game);
double advanceFrameClock(Game& game);  // returns dt
double secondsSinceStart(const Game& game);  // on the platform counter, as the frame clock reads it
void updateCameraVectors(Game& game, Vec3& side);
void moveCamera(Game& game, float dt, Vec3 side);
void readTouches(Game& game);  // the gestures since the last frame into the actions
Mat4 buildViewMatrix(Vec3 axis, Vec3 eye, Vec3 up);
Mat4 buildCameraProjection();
void drawHud(Game& game);

// Steps of startGame (app/start_game.h), and the platform's loop for a started game.
void startClock(Game& game);
void registerInputCallbacks(Game& game);
void runMainLoop(Game& game);

// Input callbacks
PlatformOffers platformOffers();  // what the bindings may need, asked of the platform
void onKeyDown(Game& game, int key);
void onKeyUp(Game& game, int key);
void onMouseMove(Game& game, int dx, int dy);
void onMousePress(Game& game, int button);
void onMouseWheel(Game& game, int notches);
void onFocusLost(Game& game);
void onGamepadAxis(Game& game, int pad, int axis, float value);
void onGamepadButton(Game& game, int pad, int button, bool down);
void onGamepadRemoved(Game& game, int pad);
void onControlButton(Game& game, int action, bool down);
void onTouch(Game& game, const platform::Touch& touch);
