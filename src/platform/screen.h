#pragma once
// Whether the screen may go dark while the game runs.

namespace platform {

// While on, the screen stays on (a phone's screen lock, say, waits). The game keeps it on while
// it is played and lets go while its ants are paused; it tells every frame, and a back-end acts
// on the changes. The page also lets go while it is hidden and once the game ends.
void keepScreenOn(bool on);

}  // namespace platform
