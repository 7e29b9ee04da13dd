/*
 * Tears a Game down: scene, colony and pipelines first, then its painter.
 */
#include "app/game.h"

#include "platform/painter.h"

Game::~Game() {
  releaseKitchen(scene);
  releaseColony(colony);
  releasePipelines(render);
  delete hudPainter;
}
