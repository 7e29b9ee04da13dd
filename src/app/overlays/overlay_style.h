#pragma once
// The look the player's panels share: the controls help, the statistics and the options.
#include <cstdint>

#include "platform/painter.h"

namespace overlay {

// Colours, 0xAARRGGBB.
constexpr uint32_t kPanel = 0xD0141A22;
constexpr uint32_t kPanelEdge = 0xFF3E4C5E;
constexpr uint32_t kTitle = 0xFFFFD27A;
constexpr uint32_t kLabel = 0xFFA9B4C2;
constexpr uint32_t kValue = 0xFFF2F5F8;

inline void panel(platform::Painter& painter, float x, float y, float width, float height) {
  painter.setColor(kPanel);
  painter.fillRect(x, y, width, height);
  painter.setColor(kPanelEdge);
  painter.drawRect(x, y, width, height, 1.0f);
}

}  // namespace overlay
