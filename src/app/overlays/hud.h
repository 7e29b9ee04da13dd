#pragma once
// The HUD over the picture: the crosshair and the pizza counter.
struct Game;
namespace platform {
struct Font;
}  // namespace platform

// The painter and the four fonts; the size-24 font becomes the HUD font, 14 and 34 the overlays'
// small and title fonts.
void createHud(Game& game);

// The crosshair and the counter, with the HUD's painter, after the picture.
void drawHud(Game& game);

// The font of the counter and of the lines over the picture (the hint, "Paused", the notices):
// the HUD's 24, or the 34 the game also loads where the player chose large text.
platform::Font* lineFont(const Game& game);
// How far a line of that font reaches below its top, and the one below it begins.
float lineHeight(const Game& game);
