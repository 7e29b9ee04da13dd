#pragma once
// Where the player's overlays sit on the logical frame. The HUD keeps the top-left corner
// (the pizza counter at 10, 10) and the centre (the crosshair); overlays stay clear of both.
#include "platform/logical_frame.h"

namespace overlay {

constexpr int kScreenWidth = platform::kLogicalFrame.width, kScreenHeight = platform::kLogicalFrame.height;
constexpr int kMargin = 8;

// The scent map (F2): the 256 x 256 map with its border, scale and legend, top-right.
constexpr int kMapPanelWidth = 280, kMapPanelHeight = 330;
constexpr int kMapPanelX = kScreenWidth - kMargin - kMapPanelWidth, kMapPanelY = kMargin;

// The frame statistics (F3): top-right as well, below the map panel when that shows.
constexpr int kStatsPanelWidth = 280;
constexpr int kStatsPanelX = kScreenWidth - kMargin - kStatsPanelWidth;
constexpr int statsPanelY(bool mapShown) { return mapShown ? kMapPanelY + kMapPanelHeight + kMargin : kMargin; }

// The pizza counter; "Paused" under it (at kPausedY with the HUD's font), and the hint of the
// help key in the bottom-left corner (at kHintY), the notices above it.
constexpr int kCounterX = 10, kCounterY = 10;
constexpr int kPausedX = 10, kPausedY = 44;
constexpr int kHintX = 10, kHintY = kScreenHeight - 30;

}  // namespace overlay
