#pragma once
// The started game on the platform: the devices' callback, and the platform's loop.
struct Game;

void registerInputCallbacks(Game& game);
void runMainLoop(Game& game);
