#pragma once
struct Game;

// The painter and the four fonts; the size-24 font becomes the HUD font.
void createHud(Game& game);
