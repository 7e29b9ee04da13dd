// Time to build the whole kitchen from the run folder's files, read anew for every use as the
// game does at start-up. Run it from build/run.
#include <benchmark/benchmark.h>

#include "render/pipelines.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "scene/mesh_object.h"
#include "scene/mesh_loader.h"
#include "scene/scene.h"
#include "scene/world_object.h"

namespace {

void dropLine(void*, const char*) {}

bool haveKitchenData(benchmark::State& state) {
  if (std::filesystem::exists("Data/Meshes/room_floor.obj")) return true;
  state.SkipWithError("run from build/run after the kitchen data is built");
  return false;
}

void BM_BuildKitchen(benchmark::State& state) {
  if (!haveKitchenData(state)) return;
  platform::setLogSink(dropLine, nullptr);
  const platform::VertexStructure structure = makeMeshVertexStructure();
  int triangles = 0;
  for (auto _ : state) {
    Scene scene;
    buildKitchen(scene, structure);
    state.PauseTiming();
    triangles = 0;
    for (MeshObject* piece : scene.roomPieces)
      if (piece) triangles += piece->meshData.triangleCount;
    for (WorldObject* object : scene.worldObjects) {
      if (!object) continue;
      for (MeshObject* part : {object->body, object->closedPart, object->openPart})
        if (part) triangles += part->meshData.triangleCount;
    }
    releaseKitchen(scene);
    state.ResumeTiming();
  }
  platform::setLogSink(nullptr, nullptr);
  state.counters["triangles"] = triangles;
}
BENCHMARK(BM_BuildKitchen)->Unit(benchmark::kMillisecond);

// The reader alone on the largest mesh of the kitchen, from memory.
void BM_ParseCupboard(benchmark::State& state) {
  if (!haveKitchenData(state)) return;
  std::vector<uint8_t> bytes;
  platform::readWholeFile("Data/Meshes/cupboard.obj", bytes);
  for (auto _ : state) benchmark::DoNotOptimize(formats::loadMeshData(std::span<const uint8_t>(bytes)));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseCupboard)->Unit(benchmark::kMicrosecond);

}  // namespace
