// The overlay of every frame: the crosshair, coloured by the pick, and the pizza counter.
#include "app/overlays/hud.h"

#include <cstdio>

#include "app/game.h"
#include "app/overlays/crosshair.h"
#include "app/overlays/overlay_layout.h"
#include "platform/font.h"
#include "platform/logical_frame.h"
#include "platform/painter.h"
#include "scene/world_object.h"
#include "tavrelle_version.h"

namespace {

constexpr float kX = platform::kLogicalFrame.width / 2, kY = platform::kLogicalFrame.height / 2;
// The counter's backdrop: light, as the counter's text is black, and this far round the text.
constexpr uint32_t kBackdrop = 0xC0FFFFFF;
constexpr float kBackdropPadX = 6, kBackdropPadY = 3;

}  // namespace

// Reads the setting on each call, so a change of text size takes effect at the next draw without
// loading a font: createHud has already loaded both.
platform::Font* lineFont(const Game& game) { return game.settings.values.largeText ? game.titleFont : game.hudFont; }

// Branches on the same setting as lineFont, so each height has to stay matched to its font.
float lineHeight(const Game& game) { return game.settings.values.largeText ? 46 : 34; }

// Must run before drawHud and drawOverlays, which use the painter and the fonts without a null
// check.
void createHud(Game& game) {
  game.hudPainter = new platform::Painter;
  const platform::FontStyle plain;
  // The == tests are exact, since size holds the very literals it is compared with.
  for (float size : {14.0f, 24.0f, 34.0f, 44.0f}) {
    platform::Font* font = platform::loadFont("Data/Fonts/arial", plain, size);
    if (size == 14.0f) game.smallFont = font;
    if (size == 24.0f) game.hudFont = font;
    if (size == 34.0f) game.titleFont = font;
  }
  // The controls help's top right, in the small font.
  Overlays& o = game.overlays;
  // Comes after the loop because the width is measured with smallFont; drawOverlays subtracts that
  // width to right-align the text.
  std::snprintf(o.version, sizeof o.version, "Tavrelle %s", kTavrelleVersion);
  o.versionWidth = platform::textWidth(*game.smallFont, o.version);
}

void drawHud(Game& game) {
  platform::Painter& painter = *game.hudPainter;
  painter.begin();
  const Settings& settings = game.settings.values;
  drawCrosshair(painter, kX, kY, crosshairState(game.scene.pickedObject),
                {.shapes = settings.crosshairShapes, .outline = settings.crosshairOutline});

  platform::Font* font = lineFont(game);
  char text[32];
  // Counts the pizzas still to be placed, so it falls as pizzaCount rises.
  std::snprintf(text, sizeof text, "You have %i pizza", kMaxPizzas - game.scene.pizzaCount);
  if (settings.textBackdrop) {
    painter.setColor(kBackdrop);
    // In normal text the box runs from y 7 to 37 (34 - 4 = 30 tall), which leaves "Paused" at 44
    // clear of it.
    painter.fillRect(overlay::kCounterX - kBackdropPadX, overlay::kCounterY - kBackdropPadY,
                     platform::textWidth(*font, text) + 2 * kBackdropPadX, lineHeight(game) - 4);
  }
  painter.setFont(font);
  painter.setFontSize(font->size);
  painter.setFontColor(0xFF000000);
  painter.drawString(text, overlay::kCounterX, overlay::kCounterY);
  painter.end();
}
