#pragma once
// What the browser's back-end offers the game: no screenshots (F12 stays the browser's) and no
// full screen of the game's own (the page has a button for it). The build's list of the controls,
// written before the game runs, reads the same.
namespace platform::web {
inline constexpr bool kScreenshots = false;
inline constexpr bool kFullScreen = false;
}  // namespace platform::web
