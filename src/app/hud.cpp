/*
 * Both HUD functions are empty here and leave the game untouched.
 */
#include "app/hud.h"

#include "app/game.h"

void createHud(Game&) {}
void drawHud(Game&) {}
