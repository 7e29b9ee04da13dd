/*
 * Brings a Game's parts up in order of need: pipelines, kitchen, colony, settings, then HUD and
 * overlays.
 */
#include <cstdint>

#include "app/game.h"
#include "app/hud.h"
#include "app/overlays.h"
#include "platform/clock.h"
#include "platform/graphics.h"

namespace {
// The machine's counter time in hundredths of a second, not the time since start-up.
uint32_t counterSeed() {
  // A counter standing at 1000 seconds gives 100000.
  const double hundredths = static_cast<double>(platform::counter()) /
                            static_cast<double>(platform::counterFrequency()) * 100.0;
  // Going through 64 bits makes large values wrap modulo 2^32; a double too big for uint32_t has
  // no defined direct conversion.
  return static_cast<uint32_t>(static_cast<uint64_t>(hundredths));
}
}  // namespace

void initGame(Game& game) {
  createPipelines(game.render);
  buildKitchen(game.scene, game.render.meshVertexStructure);
  game.scene.worldObjects[kFirstPizzaSlot] = nullptr;
  game.scene.pickedObject = nullptr;
  game.random.seed(counterSeed());
  // Takes the generator just seeded, so the seed must come first.
  setUpColony(game.colony, game.random);
  platform::setDepthTest(true);
  platform::setDepthCompare(platform::Compare::Less);
  setMeshTextureSampling(game.render.mesh.tex);
  applySettings(game);
  createHud(game);
  createOverlays(game);
}
