#include <cstdint>
#include <memory>

#include "app/game.h"
#include "app/overlays/hud.h"
#include "app/in_force.h"
#include "app/start/start_game.h"
#include "platform/clock.h"
#include "platform/graphics.h"

namespace {
// The machine's counter time in hundredths of a second, not the time since start-up.
uint32_t counterSeed() {
  const double hundredths = static_cast<double>(platform::counter()) /
                            static_cast<double>(platform::counterFrequency()) * 100.0;
  return static_cast<uint32_t>(static_cast<uint64_t>(hundredths));
}
}  // namespace

void addInitSteps(Game& game, StartSteps& steps, int antCount) {
  // The pipelines' compiles are started first and finished after the kitchen: the device
  // compiles while the kitchen loads, and nothing waits for it (nor asks whether it is done,
  // which waits where the device cannot say so at once).
  RenderPipelines& render = game.render;
  steps.push_back([&render] {
    startAntPipeline(render);
    return true;
  });
  steps.push_back([&render] {
    startMeshPipeline(render);
    return true;
  });
  // The kitchen a piece at a time: a mesh object loads its mesh and its texture.
  auto kitchen = std::make_shared<KitchenBuild>();
  for (size_t piece = 0; piece < kitchen->size(); ++piece) {
    steps.push_back([&game, kitchen] {
      kitchen->step(game.scene, game.render.meshVertexStructure);
      return true;
    });
  }
  steps.push_back([&render] {
    if (!render.ant.pipeline->compiled()) return false;
    finishAntPipeline(render);
    return true;
  });
  steps.push_back([&render] {
    if (!render.mesh.pipeline->compiled()) return false;
    finishMeshPipeline(render);
    return true;
  });
  steps.push_back([&game, antCount] {
    game.scene.worldObjects[kFirstPizzaSlot] = nullptr;
    game.scene.pickedObject = nullptr;
    game.random.seed(counterSeed());
    setUpColony(game.colony, game.random, antCount);
    return true;
  });
  steps.push_back([&game] {
    platform::setDepthTest(true);
    platform::setDepthCompare(platform::Compare::Less);
    setMeshTextureSampling(game.render.mesh.tex);
    applySettings(game);
    return true;
  });
  steps.push_back([&game] {
    createHud(game);
    return true;
  });
}

void initGame(Game& game) {
  StartSteps steps;
  addInitSteps(game, steps);
  runAllSteps(steps);
}
