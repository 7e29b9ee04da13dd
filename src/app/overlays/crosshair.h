#pragma once
// The crosshair: what the centre ray found, in its colour, and drawn by choice with a shape of
// each state and a dark edge, so that it reads without colour and on any background. The HUD
// draws it at the frame's centre; the controls help draws its legend with the same marks.
#include <cstdint>

struct WorldObject;
namespace platform {
class Painter;
}  // namespace platform

// What lies under the crosshair: nothing (or the room itself), a surface to put a pizza on, a
// pizza, an appliance with a door.
enum class CrosshairState { Nothing, Surface, Pizza, Door };
constexpr int kCrosshairStates = 4;

CrosshairState crosshairState(const WorldObject* picked);
// White, green, red, blue.
uint32_t crosshairColor(CrosshairState state);
// The help's words for a state, its colour named: "green: a surface".
const char* crosshairLegend(CrosshairState state);

struct CrosshairLook {
  bool shapes = false;   // a dot on a surface, a ring round a pizza, a door mark for a door
  bool outline = false;  // a thin dark edge round every bar
};
// Half the width of what the crosshair draws at the most, its shapes and edge included.
constexpr float kCrosshairReach = 18;

// The five bars of the crosshair centred on (x, y), in the state's colour, with what `look` adds.
void drawCrosshair(platform::Painter& painter, float x, float y, CrosshairState state, CrosshairLook look);
