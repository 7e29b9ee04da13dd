#include "render/pipelines.h"

#include "platform/fatal.h"
#include "platform/files.h"

using platform::VertexData;

namespace {

platform::Shader* loadShader(std::vector<uint8_t>& bytes, const char* path, platform::ShaderKind kind) {
  if (!platform::readWholeFile(path, bytes)) platform::fatalCouldNotOpen(path);
  return platform::createShader(bytes, kind, path);
}

}  // namespace

platform::VertexStructure makeMeshVertexStructure() {
  platform::VertexStructure structure;
  structure.add("pos", VertexData::Float3);
  structure.add("tex", VertexData::Float2);
  structure.add("nor", VertexData::Float3);
  return structure;
}

platform::VertexStructure makeAntInstanceStructure() {
  platform::VertexStructure structure;
  structure.add("M", VertexData::Float4x4);
  structure.add("N", VertexData::Float4x4);
  structure.add("tint", VertexData::Float4);
  return structure;
}

void createPipelines(RenderPipelines& pipelines) {
  // Ants: per-vertex mesh data in slot 0, one instance record per ant in slot 1.
  platform::Pipeline* ant = new platform::Pipeline;
  ant->vertexShader = loadShader(pipelines.shaderBytes[0], "shader.vert", platform::ShaderKind::Vertex);
  ant->fragmentShader = loadShader(pipelines.shaderBytes[1], "shader.frag", platform::ShaderKind::Fragment);
  ant->inputLayout[0] = makeMeshVertexStructure();
  ant->inputLayout[1] = makeAntInstanceStructure();
  ant->inputLayoutCount = 2;
  ant->compile();
  pipelines.ant.pipeline = ant;
  pipelines.ant.tex = platform::getTextureUnit(*ant, "tex");
  pipelines.ant.P = platform::getConstantLocation(*ant, "P");
  pipelines.ant.V = platform::getConstantLocation(*ant, "V");
  platform::getConstantLocation(*ant, "lightPos");  // looked up, never set: it stays zero

  platform::Pipeline* mesh = new platform::Pipeline;
  mesh->vertexShader = loadShader(pipelines.shaderBytes[2], "shader2.vert", platform::ShaderKind::Vertex);
  mesh->fragmentShader = loadShader(pipelines.shaderBytes[3], "shader2.frag", platform::ShaderKind::Fragment);
  pipelines.meshVertexStructure = makeMeshVertexStructure();
  mesh->inputLayout[0] = pipelines.meshVertexStructure;
  mesh->inputLayoutCount = 1;
  mesh->compile();
  pipelines.mesh.pipeline = mesh;
  pipelines.mesh.tex = platform::getTextureUnit(*mesh, "tex");
  pipelines.mesh.P = platform::getConstantLocation(*mesh, "P");
  pipelines.mesh.V = platform::getConstantLocation(*mesh, "V");
  pipelines.mesh.M = platform::getConstantLocation(*mesh, "M");
}

void releasePipelines(RenderPipelines& pipelines) {
  platform::destroyPipeline(pipelines.ant.pipeline);
  platform::destroyPipeline(pipelines.mesh.pipeline);
  pipelines.ant = AntPipeline{};
  pipelines.mesh = MeshPipeline{};
}

void setMeshTextureSampling(int unit) {
  platform::TextureSampling sampling;
  sampling.minification = platform::TextureFilter::Linear;
  sampling.magnification = platform::TextureFilter::Linear;
  sampling.mipmap = platform::MipmapFilter::Linear;
  sampling.u = sampling.v = sampling.w = platform::TextureAddressing::Repeat;
  platform::setTextureSampling(unit, sampling);
}
