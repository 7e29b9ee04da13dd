#pragma once
// The actions acting on the game: what a press does, the held rows, and the frame's steps that
// take the input record and turn the camera. Only the frame calls these (app/frame.cpp); the
// devices' callbacks only record (recordInput).
#include "app/game.h"

// What a press does, once.
void act(Game& game, Action action);
// A press of a row's input: a held action is held in `held` (a bit a row) until its release, any
// other acts now.
void pressRow(Game& game, int row, uint64_t& held);
void releaseRow(int row, uint64_t& held);

// Steps of the frame, in this order. Before its clock moves on: the record of the input since
// the last frame, acted on in the order it came (presses and releases, the mouse's look and
// wheel, the pads' axes, the touches and the page's buttons), to the options screen while it is
// open (act_on_input.cpp).
void actOnInput(Game& game);
// After the clock: the gestures since the last frame into the actions; then either the open
// options' sticks, or the look's rates over the frame's time and the drag's turn (nothing while
// the look is zero).
void actOnTouches(Game& game);
void actOnOptionsSticks(Game& game);
void turnCamera(Game& game, double dt);

// The devices' one callback: it records, and the frame acts.
void recordInput(Game& game, const platform::InputEvent& event);
