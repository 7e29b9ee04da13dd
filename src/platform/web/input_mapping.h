#pragma once
// The browser's keys, buttons and wheel in the game's numbering: the numbers the desktop
// back-end gives for the same physical keys and the same turns of the wheel. Plain C++, so
// that a native test can hold both mappings side by side.
namespace platform::web {

// The game's key code of a KeyboardEvent.code ("KeyW", "ArrowUp", ...).
int keyCode(const char* code);
// MouseEvent.button: 0 left, 1 middle, 2 right, 3 back, 4 forward.
int buttonIndex(unsigned short domButton);
// WheelEvent.deltaY in its WheelEvent.deltaMode.
constexpr unsigned long kDeltaPixel = 0, kDeltaLine = 1, kDeltaPage = 2;
int wheelNotches(double deltaY, unsigned long deltaMode);

}  // namespace platform::web
