#pragma once

#include "app/frame.h"
// The frame: the game's one step, in its fixed order (frame.cpp), and its clock.
struct Game;

void updateAndDrawFrame(Game& game);
void startClock(Game& game);                  // the game's time starts now
double advanceFrameClock(Game& game);         // returns dt
double secondsSinceStart(const Game& game);  // on the platform counter, as the frame clock reads it
