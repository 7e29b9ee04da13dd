#include "app/overlays/crosshair.h"

#include "platform/painter.h"
#include "scene/world_object.h"

namespace {

struct Outline {
  float x, y, width, height;  // from the centre
};

// Centre box, then the right, left, lower and upper arms, each 6 units off the box.
constexpr Outline kBars[] = {
    {-1, -1, 2, 2}, {8, -1, 8, 2}, {-16, -1, 8, 2}, {-1, 8, 2, 8}, {-1, -16, 2, 8},
};
// The shapes, between the centre box and the arms: a dot, a ring, and a door (its frame and
// knob) in the angle of the upper and the right arm.
constexpr Outline kDot = {-3, -3, 6, 6};
constexpr Outline kRing = {-5, -5, 10, 10};
constexpr Outline kDoorFrame = {6, -14, 6, 8};
constexpr Outline kDoorKnob = {10, -11, 1, 1};
constexpr uint32_t kEdge = 0xFF000000;

void outline(platform::Painter& painter, float x, float y, const Outline& o, float grow = 0) {
  painter.drawRect(x + o.x - grow, y + o.y - grow, o.width + 2 * grow, o.height + 2 * grow, 1.0f);
}

void fill(platform::Painter& painter, float x, float y, const Outline& o, float grow = 0) {
  painter.fillRect(x + o.x - grow, y + o.y - grow, o.width + 2 * grow, o.height + 2 * grow);
}

// The state's shape; `grow` 1 draws its dark edge instead.
void shape(platform::Painter& painter, float x, float y, CrosshairState state, float grow) {
  switch (state) {
    case CrosshairState::Surface: fill(painter, x, y, kDot, grow); break;
    case CrosshairState::Pizza: outline(painter, x, y, kRing, grow); break;
    case CrosshairState::Door:
      outline(painter, x, y, kDoorFrame, grow);
      fill(painter, x, y, kDoorKnob, grow);
      break;
    case CrosshairState::Nothing: break;
  }
}

}  // namespace

CrosshairState crosshairState(const WorldObject* picked) {
  if (!picked) return CrosshairState::Nothing;
  if (picked->isPizza) return CrosshairState::Pizza;
  if (!picked->closedPart) return CrosshairState::Surface;
  return CrosshairState::Door;
}

uint32_t crosshairColor(CrosshairState state) {
  constexpr uint32_t kColors[kCrosshairStates] = {0xFFFFFFFF, 0xFF00FF00, 0xFFFF0000, 0xFF0000FF};
  return kColors[static_cast<int>(state)];
}

const char* crosshairLegend(CrosshairState state) {
  constexpr const char* kWords[kCrosshairStates] = {"white: nothing", "green: a surface", "red: a pizza",
                                                    "blue: a door"};
  return kWords[static_cast<int>(state)];
}

void drawCrosshair(platform::Painter& painter, float x, float y, CrosshairState state, CrosshairLook look) {
  if (look.outline) {
    // A bar's outline covers half a unit either side of its edges: one unit further out, this
    // lies just outside it. The ring's edge also lines its inside.
    painter.setColor(kEdge);
    for (const Outline& bar : kBars) outline(painter, x, y, bar, 1);
    if (look.shapes) {
      shape(painter, x, y, state, 1);
      if (state == CrosshairState::Pizza) outline(painter, x, y, kRing, -1);
    }
  }
  painter.setColor(crosshairColor(state));
  for (const Outline& bar : kBars) outline(painter, x, y, bar);
  if (look.shapes) shape(painter, x, y, state, 0);
}
