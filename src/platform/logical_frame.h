#pragma once
// The frame the game draws, in its own units: the window's client area, the 2D painter's
// coordinate space and the headless back-end's frame. A larger drawing surface shows this
// frame scaled; the game's coordinates stay these.
namespace platform {

struct LogicalFrame {
  int width;
  int height;
};

inline constexpr LogicalFrame kLogicalFrame{1024, 768};

}  // namespace platform
