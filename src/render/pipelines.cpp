/*
 * Makes the ant, mesh and cloud pipelines from pairs of program files and describes the vertex
 * records they read. Each pipeline passes through two stages: its files are read and its compile
 * started, then the compile is finished and its locations are stored in RenderPipelines. A finish
 * works on the pointer its start stored, so the start has to come first. The file bytes go to
 * shaderBytes, two entries per pipeline.
 */
#include "render/pipelines.h"

#include <initializer_list>

#include "platform/fatal.h"
#include "platform/files.h"

using platform::VertexData;

namespace {

platform::Shader* createShaderFrom(platform::FileReader& file, std::vector<uint8_t>& bytes, const char* path,
                                   platform::ShaderKind kind) {
  // The buffer belongs to the caller and outlives this call. It is sized to the whole file first,
  // so a read that comes up short is noticed and reported just like a file that would not open.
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
  // The caller passes the first of two adjacent buffers: vertex bytes go into the first, fragment
  // bytes into the second. The ants use shaderBytes 0 and 1, the meshes 2 and 3, the cloud 4 and
  // 5, so no pipeline overwrites another's.
  pipeline.vertexShader = createShaderFrom(vertexFile, bytes[0], vertexPath, platform::ShaderKind::Vertex);
  pipeline.fragmentShader = createShaderFrom(fragmentFile, bytes[1], fragmentPath, platform::ShaderKind::Fragment);
}

struct Element {
  const char* name;
  VertexData data;
};

platform::VertexStructure structureOf(std::initializer_list<Element> elements) {
  platform::VertexStructure structure;
  for (const Element& element : elements) structure.add(element.name, element.data);
  return structure;
}

// The two programs with the structures in slot order (slot 0 per vertex, the next per instance),
// their compile started.
platform::Pipeline* startPipeline(std::vector<uint8_t>* bytes, const char* vertexPath, const char* fragmentPath,
                                  std::initializer_list<platform::VertexStructure> structures) {
  // The caller owns the result. It ends up in RenderPipelines, and releasePipelines hands it to
  // destroyPipeline; a second start before that would overwrite the only pointer to it.
  platform::Pipeline* pipeline = new platform::Pipeline;
  loadPrograms(*pipeline, bytes, vertexPath, fragmentPath);
  for (const platform::VertexStructure& structure : structures)
    pipeline->inputLayout[pipeline->inputLayoutCount++] = structure;
  pipeline->startCompile();
  return pipeline;
}

}  // namespace

platform::VertexStructure makeMeshVertexStructure() {
  return structureOf({{"pos", VertexData::Float3}, {"tex", VertexData::Float2}, {"nor", VertexData::Float3}});
}

platform::VertexStructure makeAntInstanceStructure() {
  // 16 + 16 + 4 floats make the 36 of kAntInstanceFloats, so an element added here has to be
  // counted there too.
  return structureOf({{"M", VertexData::Float4x4}, {"N", VertexData::Float4x4}, {"tint", VertexData::Float4}});
}

platform::VertexStructure makeCloudCubeStructure() {
  return structureOf({{"pos", VertexData::Float3}, {"shade", VertexData::Float1}});
}

platform::VertexStructure makeCloudInstanceStructure() {
  // 3 + 4 floats, the 7 of kCloudInstanceFloats; the two change together.
  return structureOf({{"centre", VertexData::Float3}, {"tint", VertexData::Float4}});
}

void createPipelines(RenderPipelines& pipelines) {
  // Both compiles are started before either is waited for, so that a device able to compile in the
  // background can work on the second while the first is being finished.
  startAntPipeline(pipelines);
  startMeshPipeline(pipelines);
  finishAntPipeline(pipelines);
  finishMeshPipeline(pipelines);
}

void startAntPipeline(RenderPipelines& pipelines) {
  // Ants: per-vertex mesh data in slot 0, one instance record per ant in slot 1.
  pipelines.ant.pipeline = startPipeline(&pipelines.shaderBytes[0], "shader.vert", "shader.frag",
                                         {makeMeshVertexStructure(), makeAntInstanceStructure()});
}

void finishAntPipeline(RenderPipelines& pipelines) {
  platform::Pipeline* ant = pipelines.ant.pipeline;
  ant->finishCompile();
  pipelines.ant.tex = platform::getTextureUnit(*ant, "tex");
  pipelines.ant.P = platform::getConstantLocation(*ant, "P");
  pipelines.ant.V = platform::getConstantLocation(*ant, "V");
  platform::getConstantLocation(*ant, "lightPos");  // looked up, never set: it stays zero
}

void startMeshPipeline(RenderPipelines& pipelines) {
  // The same structure is kept in RenderPipelines and given to the pipeline's slot 0, so the two
  // descriptions of a mesh vertex cannot drift apart.
  pipelines.meshVertexStructure = makeMeshVertexStructure();
  pipelines.mesh.pipeline =
      startPipeline(&pipelines.shaderBytes[2], "shader2.vert", "shader2.frag", {pipelines.meshVertexStructure});
}

void finishMeshPipeline(RenderPipelines& pipelines) {
  platform::Pipeline* mesh = pipelines.mesh.pipeline;
  mesh->finishCompile();
  pipelines.mesh.tex = platform::getTextureUnit(*mesh, "tex");
  pipelines.mesh.P = platform::getConstantLocation(*mesh, "P");
  pipelines.mesh.V = platform::getConstantLocation(*mesh, "V");
  pipelines.mesh.M = platform::getConstantLocation(*mesh, "M");
}

void createCloudPipeline(RenderPipelines& pipelines) {
  platform::Pipeline* cloud = startPipeline(&pipelines.shaderBytes[4], "scent-cloud.vert", "scent-cloud.frag",
                                            {makeCloudCubeStructure(), makeCloudInstanceStructure()});
  // Start and finish run back to back here, so the call returns only once the compile is done. The
  // pointer is stored after that, and until then pipelines.cloud.pipeline keeps its earlier value,
  // null if no cloud was made.
  cloud->finishCompile();
  pipelines.cloud.pipeline = cloud;
  pipelines.cloud.P = platform::getConstantLocation(*cloud, "P");
  pipelines.cloud.V = platform::getConstantLocation(*cloud, "V");
}

void releasePipelines(RenderPipelines& pipelines) {
  platform::destroyPipeline(pipelines.ant.pipeline);
  platform::destroyPipeline(pipelines.mesh.pipeline);
  // Still null here if the cloud never showed, since createPipelines does not make it.
  platform::destroyPipeline(pipelines.cloud.pipeline);
  // Fresh values drop the released pointers and the locations found in them, and tex returns to
  // -1. shaderBytes and meshVertexStructure are left as they are.
  pipelines.ant = AntPipeline{};
  pipelines.mesh = MeshPipeline{};
  pipelines.cloud = CloudPipeline{};
}

void setMeshTextureSampling(int unit) {
  platform::TextureSampling sampling;
  sampling.minification = platform::TextureFilter::Linear;
  sampling.magnification = platform::TextureFilter::Linear;
  sampling.mipmap = platform::MipmapFilter::Linear;
  // Repeat wraps coordinates outside 0 to 1: a u of 1.25 samples where 0.25 does, so a texture can
  // tile across a surface.
  sampling.u = sampling.v = sampling.w = platform::TextureAddressing::Repeat;
  platform::setTextureSampling(unit, sampling);
}
