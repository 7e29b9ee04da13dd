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

struct RenderPipelines {
  AntPipeline ant;
  MeshPipeline mesh;
  platform::VertexStructure meshVertexStructure;  // pos, tex, nor: 32 bytes per vertex
  std::vector<uint8_t> shaderBytes[4];            // the containers stay alive with their programs
};

// A new structure of the game's 32-byte mesh vertex: pos (3 floats), tex (2), nor (3). Every
// owner (the mesh pipeline, the ants) builds its own.
platform::VertexStructure makeMeshVertexStructure();

// A new structure of the ants' per-instance record: M (4 x 4 floats), N (4 x 4), tint (4), 144
// bytes. The ant pipeline's slot 1 and the colony's instance buffer each build their own.
platform::VertexStructure makeAntInstanceStructure();
constexpr int kAntInstanceFloats = 36;

// "shader.vert"/"shader.frag" -> ant pipeline, then "shader2.vert"/"shader2.frag" -> mesh pipeline.
void createPipelines(RenderPipelines& pipelines);
// Releases both pipelines with their programs.
void releasePipelines(RenderPipelines& pipelines);
// Linear filtering and mip levels, repeat addressing.
void setMeshTextureSampling(int unit);
