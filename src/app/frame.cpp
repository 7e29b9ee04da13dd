// One frame, in its fixed order: clock, audio, clear, camera, pick, kitchen, room, ants, HUD,
// present.
#include "app/game.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "scene/mesh_object.h"
#include "scene/world_object.h"

namespace {

void drawWorldObjects(Game& game) {
  const MeshPipeline& mesh = game.render.mesh;
  for (WorldObject* const* slot = game.scene.worldObjects; *slot; ++slot) {
    const WorldObject& object = **slot;
    if (!object.active) continue;
    platform::setMatrix(mesh.M, object.model.m);
    if (object.body) object.body->draw(mesh.tex);
    const MeshObject* door = object.closed ? object.closedPart : object.openPart;
    if (door) door->draw(mesh.tex);
  }
}

void drawRoom(Game& game) {
  const MeshPipeline& mesh = game.render.mesh;
  platform::setMatrix(mesh.M, game.scene.roomMatrix.m);
  for (MeshObject* const* piece = game.scene.roomPieces; *piece; ++piece) (*piece)->draw(mesh.tex);
}

}  // namespace

void updateAndDrawFrame(Game& game) {
  const double dt = advanceFrameClock(game);
  platform::audioUpdate();
  platform::clear(0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0);

  const MeshPipeline& mesh = game.render.mesh;
  platform::setPipeline(mesh.pipeline);
  platform::setBlending(true);
  platform::setDepthTest(true);

  Vec3 side;
  updateCameraVectors(game, side);
  moveCamera(game, static_cast<float>(dt), side);
  game.scene.pickedObject = pickRay(game.scene, game.cameraPos, game.lookDirection).object;
  game.viewMatrix = buildViewMatrix(game.lookDirection, game.cameraPos, game.cameraUp);
  platform::setMatrix(mesh.P, game.cameraProjection.m);
  platform::setMatrix(mesh.V, game.viewMatrix.m);

  drawWorldObjects(game);
  setMeshTextureSampling(mesh.tex);
  drawRoom(game);

  const AntPipeline& ant = game.render.ant;
  platform::setPipeline(ant.pipeline);
  platform::setMatrix(ant.P, game.cameraProjection.m);
  platform::setMatrix(ant.V, game.viewMatrix.m);
  updateColony(game.colony, game.scene, game.random, static_cast<float>(dt));
  drawColony(game.colony, ant.tex);
  drawScentCloud(game);

  drawHud(game);
  drawScentMap(game);
  platform::present();
}
