#pragma once
#include <cstdint>
#include <vector>

#include "platform/graphics.h"

struct MeshPipeline {
  platform::Pipeline* pipeline = nullptr;
  int tex = -1;
  platform::ConstantLocation P, V, M;
};

struct AntPipeline {
  platform::Pipeline* pipeline = nullptr;
  int tex = -1;
  platform::ConstantLocation P, V;
};

// The scent cloud's cubes: a cube corner per vertex in slot 0, one record per cell in slot 1.
struct CloudPipeline {
  platform::Pipeline* pipeline = nullptr;
  platform::ConstantLocation P, V;
};

struct RenderPipelines {
  AntPipeline ant;
  MeshPipeline mesh;
  CloudPipeline cloud;                            // made when the cloud first shows
  platform::VertexStructure meshVertexStructure;  // pos, tex, nor: 32 bytes per vertex
  std::vector<uint8_t> shaderBytes[6];            // the containers stay alive with their programs
};

// A new structure of the game's 32-byte mesh vertex: pos (3 floats), tex (2), nor (3). Every
// owner (the mesh pipeline, the ants) builds its own.
platform::VertexStructure makeMeshVertexStructure();

// A new structure of the ants' per-instance record: M (4 x 4 floats), N (4 x 4), tint (4), 144
// bytes. The ant pipeline's slot 1 and the colony's instance buffer each build their own.
platform::VertexStructure makeAntInstanceStructure();
constexpr int kAntInstanceFloats = 36;

// New structures of the scent cloud's cube corner, pos (3 floats) and shade (1), and of its
// per-instance record, centre (3) and tint (4): 16 and 28 bytes.
platform::VertexStructure makeCloudCubeStructure();
platform::VertexStructure makeCloudInstanceStructure();
constexpr int kCloudInstanceFloats = 7;

// "shader.vert"/"shader.frag" -> ant pipeline, then "shader2.vert"/"shader2.frag" -> mesh pipeline.
void createPipelines(RenderPipelines& pipelines);
// Its steps, in that order, for a start-up that does other work while the device compiles
// (between the starts and the finishes): each pipeline's files read and its compile started
// (Pipeline::startCompile), then each compile finished (once the pipeline says it is compiled,
// or waiting for it) and the pipeline's constants found.
void startAntPipeline(RenderPipelines& pipelines);
void finishAntPipeline(RenderPipelines& pipelines);
void startMeshPipeline(RenderPipelines& pipelines);
void finishMeshPipeline(RenderPipelines& pipelines);
// "scent-cloud.vert"/"scent-cloud.frag" -> cloud pipeline, opened the same way; only when the
// cloud first shows, so that the game starts and runs without them until then.
void createCloudPipeline(RenderPipelines& pipelines);
// Releases the pipelines made, with their programs.
void releasePipelines(RenderPipelines& pipelines);
// Linear filtering and mip levels, repeat addressing.
void setMeshTextureSampling(int unit);
