#pragma once
// The game's window: "Tavrelle", a fixed client area of the logical frame's size at (100, 0) of
// the primary display, minimisable only, with the game's icon. Header-only, so that the rendering benchmark's clear-and-present
// program, which links the platform and not the game, opens the very same window.
#include "platform/logical_frame.h"
#include "platform/window.h"

// The game's name: its window's title and the application name it gives the platform.
inline constexpr const char* kGameName = "Tavrelle";

inline platform::WindowSettings gameWindowSettings() {
  platform::WindowSettings settings;
  settings.title = kGameName;
  settings.width = platform::kLogicalFrame.width;
  settings.height = platform::kLogicalFrame.height;
  settings.x = 100;
  settings.y = 0;
  settings.display = -1;
  settings.resizable = false;
  settings.maximizable = false;
  settings.minimizable = true;
  settings.mode = 0;
  const int rendererFields[5] = {1, 0, 16, 8, 0};
  for (int i = 0; i < 5; ++i) settings.rendererFields[i] = rendererFields[i];
  settings.icon = "Data/Icons/tavrelle.png";  // the game's own icon, drawn by tools/icon
  return settings;
}
