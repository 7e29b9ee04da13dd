#include "render/pipelines.h"

#include "platform/fatal.h"
#include "platform/files.h"

using platform::VertexData;

namespace {

platform::Shader* createShaderFrom(platform::FileReader& file, std::vector<uint8_t>& bytes, const char* path,
                                   platform::ShaderKind kind) {
  bytes.resize(file.size());
  if (file.read(bytes.data(), bytes.size()) != bytes.size()) platform::fatalCouldNotOpen(path);
  return platform::createShader(bytes, kind, path);
}

// Both files are opened before either program is created: a missing fragment file is reported
// as missing even when the vertex file beside it holds no usable program.
void loadPrograms(platform::Pipeline& pipeline, std::vector<uint8_t>* bytes, const char* vertexPath,
                  const char* fragmentPath) {
  platform::FileReader vertexFile, fragmentFile;
  if (!vertexFile.open(vertexPath)) platform::fatalCouldNotOpen(vertexPath);
  if (!fragmentFile.open(fragmentPath)) platform::fatalCouldNotOpen(fragmentPath);
  pipeline.vertexShader = createShaderFrom(vertexFile, bytes[0], vertexPath, platform::ShaderKind::Vertex);
  pipeline.fragmentShader = createShaderFrom(fragmentFile, bytes[1], fragmentPath, platform::ShaderKind::Fragment);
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
  loadPrograms(*ant, &pipelines.shaderBytes[0], "shader.vert", "shader.frag");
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
  loadPrograms(*mesh, &pipelines.shaderBytes[2], "shader2.vert", "shader2.frag");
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
