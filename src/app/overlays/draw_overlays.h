#pragma once
// The overlays drawn over the game, after the HUD, with its painter; without allocating.
#include "app/overlays/overlays.h"

struct Game;
namespace platform {
class FrameStatistics;
}  // namespace platform

// What the statistics panel shows of the game and the platform's frame figures.
StatisticsFigures statisticsFigures(const Game& game, const platform::FrameStatistics& frames);
void drawOverlays(Game& game);
