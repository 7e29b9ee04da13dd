#pragma once
// Test controls of the headless back-end: a counter the test sets, input the test pushes, and
// the graphics calls recorded instead of drawn. Only tests, benchmarks and tools include this.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gamepad.h"
#include "platform/graphics.h"
#include "platform/input_event.h"
#include "platform/menu_rows.h"
#include "platform/window.h"

namespace platform::headless {

// ---- Clock ---------------------------------------------------------------------------------
constexpr uint64_t kCounterFrequency = 1'000'000'000;  // the counter counts nanoseconds
void setCounter(uint64_t ticks);
void advanceSeconds(double seconds);
uint64_t currentCounter();
// Every read of the counter moves it on by `ticks` (0, the default: it stands still between
// the test's own steps).
void setCounterStepPerRead(uint64_t ticks);

// ---- Input: queued until the next platform::processMessages() ------------------------------
// An event as it is, with its own time; the others below happen now, on the counter.
void push(const InputEvent& event);
void pushKeyDown(int key);
void pushKeyUp(int key);
void pushMouseMove(int dx, int dy);
void pushMousePress(int button);
void pushMouseRelease(int button);
void pushMouseWheel(int notches);
void pushFocusLost();
void pushWindowClose();
void pushGamepadAxis(int pad, int axis, float value);  // platform/gamepad.h; held to its scale as a back-end does
void pushGamepadButton(int pad, int button, bool down);
void pushGamepadRemoved(int pad);
void pushTouch(const Touch& touch);
void pushPageButton(int row, bool down);  // a page button, by its binding row
void clearInput();

// ---- Window --------------------------------------------------------------------------------
bool fullScreen();  // toggled by platform::toggleFullScreen
void resetFullScreen();
const TouchStick& touchStick();  // as the game last asked it shown
bool screenKeptOn();             // as the game last asked (platform/screen.h)
bool mouseLocked();              // platform::lockMouse, until unlockMouse
int rumbles();                   // platform::gamepad::rumble calls since resetRumbles
void setConnectedPads(gamepad::ConnectedPads pads);  // what platform::gamepad::connectedPads says
void setTouchScreen(bool touch);                     // what platform::touchScreen says
const std::string& controlInputs();  // as the game last showed them (platform/controls_list.h)
const ClaimedKeys& claimedKeys();      // as the game last published them (platform/window.h)
const std::vector<MenuRow>& menuRows();  // likewise (platform/menu_rows.h)
void resetRumbles();

// ---- The player's settings, kept in memory (platform/settings_store.h) --------------------
void setStoredSettings(std::optional<std::string> text);  // nullopt: none stored
const std::optional<std::string>& storedSettings();      // as last saved
const std::optional<std::string>& damagedSettingsCopy();  // as last kept by keepDamagedSettings
void changeSettingsElsewhere(std::string text);          // as another tab's save: stored, and told
void setSettingsUnreadable(bool unreadable);  // loading finds settings it cannot read
void setSettingsNowhere(bool nowhere);        // no place to keep them (no home folder)
void setSettingsSaving(bool works);           // false: every save fails
void useSettingsFile(std::string path);       // the desktop's file store on that file instead
void resetSettingsStore();                    // nothing stored, readable, saving works

// ---- Graphics recording --------------------------------------------------------------------
constexpr int kMaxUnits = 16;
constexpr int kRecordedConstantBytes = 256;

struct DrawRecord {
  const Pipeline* pipeline = nullptr;
  const VertexBuffer* vertexBuffers[Pipeline::kMaxStructures] = {};
  int vertexBufferCount = 0;
  const IndexBuffer* indexBuffer = nullptr;
  int start = 0, indexCount = 0;
  int instanceCount = 0;  // 0: not instanced
  const Texture* textures[kMaxUnits] = {};
  TextureSampling sampling[kMaxUnits];
  bool depthTest = false, blending = false;
  Compare depthCompare = Compare::Less;
  // The first bytes of the vertex and fragment blocks as uploaded for this draw.
  uint8_t vertexConstants[kRecordedConstantBytes] = {};
  uint8_t fragmentConstants[kRecordedConstantBytes] = {};
};

struct Recorder {
  int liveShaders = 0, livePipelines = 0;
  int liveVertexBuffers = 0, liveIndexBuffers = 0, liveTextures = 0;
  int framesPresented = 0;
  int clears = 0;
  float clearColor[4] = {};
  float clearDepth = 0;
  int clearStencil = -1;
  const Pipeline* currentPipeline = nullptr;
  bool depthTest = false, blending = false;
  Compare depthCompare = Compare::Less;
  const Texture* textures[kMaxUnits] = {};
  TextureSampling sampling[kMaxUnits];
  int textureSamplingCalls = 0;
  const VertexBuffer* vertexBuffers[Pipeline::kMaxStructures] = {};
  int vertexBufferCount = 0;
  const IndexBuffer* indexBuffer = nullptr;
  std::vector<DrawRecord> draws;      // of the frame being drawn (capacity kept across frames)
  std::vector<DrawRecord> lastFrame;  // of the last presented frame
  uint64_t uploadedBytes = 0;
  // Screenshot reads started (one per saved frame) and the draws of the last frame read.
  int screenshotReads = 0;
  std::vector<DrawRecord> screenshotFrame;
  int textureUpdates = 0;  // Texture::update calls
  // Called at every draw, before the record is stored (tests read instance data here).
  std::function<void(const DrawRecord&)> onDraw;
};

Recorder& recorder();
// Forgets the recorded frames and the bound state; live counts stay (resources stay alive).
void resetRecording();

// Screenshots are saved as on the desktop, the picture in the frame's clear colour; installed
// before the first frame.
void installScreenshots();
// As a back-end that saves none (the browser's), until installScreenshots again.
void removeScreenshots();

}  // namespace platform::headless
