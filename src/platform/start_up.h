#pragma once
// The game's start-up, handed to the back-end as steps: `step` runs the next one and says what
// is left; `started` runs once after the last. A desktop back-end runs them all at once, inside
// this call. The browser's runs them a few at a time, each task short, with the page's events
// and drawing between them, and returns at once; until the game's own step takes the input,
// what the player does is not the game's.
namespace platform {

// After a step: more steps; the same step again, later, as it waits for the device (a compile
// in the background); or nothing, the game has started.
enum class StartUpLeft { Steps, Waiting, None };

void runStartUp(void* user, StartUpLeft (*step)(void* user), void (*started)(void* user));

}  // namespace platform
