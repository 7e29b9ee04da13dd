// One frame of the game, its steps in the order updateAndDrawFrame takes them; the game's own CPU
// time of each part is measured on the platform counter.
#include "app/actions.h"
#include "app/camera.h"
#include "app/frame.h"
#include "app/game.h"
#include "app/in_force.h"
#include "app/options/options_overlay.h"
#include "app/overlays/draw_overlays.h"
#include "app/overlays/hud.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "scene/mesh_object.h"
#include "scene/world_object.h"

namespace {

// The slot array ends at its first null pointer, so a null written into a slot hides whatever lies
// after it.
void drawWorldObjects(Game& game) {
  const MeshPipeline& mesh = game.render.mesh;
  for (WorldObject* const* slot = game.scene.worldObjects; *slot; ++slot) {
    const WorldObject& object = **slot;
    if (!object.active) continue;
    platform::setMatrix(mesh.M, object.model.m);
    if (object.body) object.body->draw(mesh.tex);
    // One of two parts is drawn by the closed flag. Either pointer may be null, and then the
    // object shows no door in that state.
    const MeshObject* door = object.closed ? object.closedPart : object.openPart;
    if (door) door->draw(mesh.tex);
  }
}

// The pieces share one matrix, set once before the loop, unlike the world objects, which set their
// own.
void drawRoom(Game& game) {
  const MeshPipeline& mesh = game.render.mesh;
  platform::setMatrix(mesh.M, game.scene.roomMatrix.m);
  for (MeshObject* const* piece = game.scene.roomPieces; *piece; ++piece) (*piece)->draw(mesh.tex);
}

// The ticks are subtracted as integers before the conversion, which keeps short spans exact. `to`
// must not be earlier than `from`, or the unsigned difference wraps. At 1,000,000,000 ticks a
// second, 2,500,000 ticks give 2.5.
float milliseconds(uint64_t from, uint64_t to) {
  return static_cast<float>(static_cast<double>(to - from) * 1000.0 / static_cast<double>(platform::counterFrequency()));
}

}  // namespace

void updateAndDrawFrame(Game& game) {
  const uint64_t start = platform::counter();
  followSettingsSavedElsewhere(game);
  followPads(game);
  // The input acts as the last frame left the game (its time, its view); a quit among it ends
  // the game before anything more is drawn.
  actOnInput(game);
  // Leaving here skips the clock as well, so gameTime stays at the previous frame's value.
  if (!game.running) return;
  const double dt = advanceFrameClock(game);
  platform::audioUpdate();
  const uint64_t clearing = platform::counter();
  platform::clear(0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0);

  const MeshPipeline& mesh = game.render.mesh;
  platform::setPipeline(mesh.pipeline);
  platform::setBlending(true);
  platform::setDepthTest(true);
  const uint64_t cleared = platform::counter();

  // The open options hold the camera; the pads' sticks step through them instead.
  Vec3 side;
  actOnTouches(game);
  if (game.optionsScreen.open) actOnOptionsSticks(game);
  else turnCamera(game, dt);
  // Comes after the turn and before the move: it fills `side`, which moveCamera needs, and the
  // pick and the view matrix below read the direction of this frame.
  updateCameraVectors(game, side);
  if (!game.optionsScreen.open) moveCamera(game, static_cast<float>(dt), side);
  const uint64_t moved = platform::counter();
  // Picked from the moved camera, but before updateColony, so the pick sees the scene as the
  // colony last left it.
  game.scene.pickedObject = pickRay(game.scene, game.cameraPos, game.lookDirection).object;
  const uint64_t picked = platform::counter();
  game.viewMatrix = buildViewMatrix(game.lookDirection, game.cameraPos, game.cameraUp);
  platform::setMatrix(mesh.P, game.cameraProjection.m);
  platform::setMatrix(mesh.V, game.viewMatrix.m);

  drawWorldObjects(game);
  setMeshTextureSampling(mesh.tex);
  drawRoom(game);

  const AntPipeline& ant = game.render.ant;
  platform::setPipeline(ant.pipeline);
  // The ant pipeline has its own matrix handles, so the camera's matrices are handed over again
  // after the switch.
  platform::setMatrix(ant.P, game.cameraProjection.m);
  platform::setMatrix(ant.V, game.viewMatrix.m);
  const uint64_t drawn = platform::counter();
  // A pause skips only the update; the colony is still drawn below. The clock runs on and dt
  // covers one frame, so the paused time is not caught up afterwards.
  if (!game.paused) updateColony(game.colony, game.scene, game.random, static_cast<float>(dt));
  platform::keepScreenOn(!game.paused);
  const uint64_t updated = platform::counter();
  drawColony(game.colony, ant.tex);
  drawScentCloud(game);

  noticeScreenshots(game);
  drawHud(game);
  drawScentMap(game);
  drawOverlays(game);
  if (game.optionsScreen.open)
    drawOptions(*game.hudPainter, {game.hudFont, game.smallFont, game.titleFont}, game.optionsScreen, game.settings.values,
                game.settings.message.c_str(), game.pads);
  const uint64_t end = platform::counter();
  // The seven spans between the readings cover start to end without gap or overlap, grouped as
  // input and camera, picking, colony, and drawing. They are stored after drawOverlays has run, so
  // overlays can show them a frame later at the earliest.
  game.overlays.cpu = {milliseconds(start, clearing) + milliseconds(cleared, moved), milliseconds(moved, picked),
                       milliseconds(drawn, updated),
                       milliseconds(clearing, cleared) + milliseconds(picked, drawn) + milliseconds(updated, end)};
  publishToPlatform(game);
  platform::present();
}
