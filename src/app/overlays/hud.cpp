// The overlay of every frame: the crosshair, coloured by the pick, and the pizza counter.
#include "app/overlays/hud.h"

#include <cstdio>

#include "app/game.h"
#include "app/overlays/hud.h"
#include "platform/font.h"
#include "platform/logical_frame.h"
#include "platform/painter.h"
#include "scene/world_object.h"

namespace {

struct Outline {
  float x, y, width, height;
};

// Centre box, then the right, left, lower and upper arms, each 6 units off the box.
constexpr float kX = platform::kLogicalFrame.width / 2, kY = platform::kLogicalFrame.height / 2;
constexpr Outline kCrosshair[] = {
    {kX - 1, kY - 1, 2, 2},  {kX + 8, kY - 1, 8, 2},  {kX - 16, kY - 1, 8, 2},
    {kX - 1, kY + 8, 2, 8},  {kX - 1, kY - 16, 2, 8},
};

}  // namespace

void createHud(Game& game) {
  game.hudPainter = new platform::Painter;
  const platform::FontStyle plain;
  for (float size : {14.0f, 24.0f, 34.0f, 44.0f}) {
    platform::Font* font = platform::loadFont("Data/Fonts/arial", plain, size);
    if (size == 14.0f) game.smallFont = font;
    if (size == 24.0f) game.hudFont = font;
    if (size == 34.0f) game.titleFont = font;
  }
}

uint32_t crosshairColor(const WorldObject* picked) {
  if (!picked) return 0xFFFFFFFF;
  if (picked->isPizza) return 0xFFFF0000;
  if (!picked->closedPart) return 0xFF00FF00;
  return 0xFF0000FF;
}

void drawHud(Game& game) {
  platform::Painter& painter = *game.hudPainter;
  painter.begin();
  painter.setColor(crosshairColor(game.scene.pickedObject));
  for (const Outline& outline : kCrosshair) painter.drawRect(outline.x, outline.y, outline.width, outline.height, 1.0f);

  painter.setFont(game.hudFont);
  painter.setFontSize(24);
  painter.setFontColor(0xFF000000);
  char text[32];
  std::snprintf(text, sizeof text, "You have %i pizza", kMaxPizzas - game.scene.pizzaCount);
  painter.drawString(text, 10, 10);
  painter.end();
}
