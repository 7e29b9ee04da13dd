// Programs and pipelines: the container's program bytes are GLSL ES 3.00 source. Each stage's
// constants live in one std140 block, VertexConstants at binding 0 and FragmentConstants at
// binding 1, fed from the stage's CPU-side block before every draw. Every pipeline reads them
// from one uniform buffer, the vertex stage's range first: a draw whose constants changed gives
// it fresh storage holding both blocks, and the draws before it keep reading the storage they had.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/device.h"
#include "platform/fatal.h"
#include "platform/gles/internal.h"
#include "platform/gles/gles.h"
#include "platform/gles/state_cache.h"

#ifndef GL_COMPLETION_STATUS_KHR
#define GL_COMPLETION_STATUS_KHR 0x91B1  // KHR_parallel_shader_compile
#endif

namespace platform {
namespace gles {
namespace {

constexpr int kGlStages = 2;  // vertex and fragment: all that OpenGL ES 3.0 has
constexpr const char* kBlockNames[kGlStages] = {"VertexConstants", "FragmentConstants"};
constexpr int kBlockBytes = 512;  // single-byte offsets and sizes end a block at 510

// A program of one stage, and its source for a context made again.
struct GlShader {
  GLuint name = 0;
  GLenum type = GL_VERTEX_SHADER;
  std::string source;
};
std::vector<GlShader*> gShaders;

struct GlPipeline {
  GLuint program = 0;
  int constantBytes[kGlStages] = {};  // what the draws read of each stage's block; 0: none
  Inputs inputs;
  // What a context made again needs to link it again.
  const GlShader* stages[kGlStages] = {};
  std::vector<std::pair<std::string, int>> textureUnits;  // sampler uniform, unit
  int constantBufferSize[kGlStages] = {};
};
std::vector<GlPipeline*> gPipelines;

GlShader* toShader(uintptr_t device) { return reinterpret_cast<GlShader*>(device); }

void compile(GlShader& shader) {
  shader.name = glCreateShader(shader.type);
  if (!shader.name) fatalGlError(glGetError());
  const GLchar* source = shader.source.data();
  const GLint length = static_cast<GLint>(shader.source.size());
  glShaderSource(shader.name, 1, &source, &length);
  glCompileShader(shader.name);
}

void startLink(GlPipeline& gl) {
  gl.program = glCreateProgram();
  if (!gl.program) fatalGlError(glGetError());
  for (const GlShader* stage : gl.stages) glAttachShader(gl.program, stage->name);
  glLinkProgram(gl.program);
}

// The uniform buffer of every pipeline: a stage's block at its offset (the fragment's aligned as
// the device asks), and a copy of what it holds now.
GLuint gConstants = 0;
int gStageOffset[kGlStages] = {};
std::vector<uint8_t> gUploaded;
bool gEverUploaded = false;

[[noreturn]] void fatalInfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(length > 1 ? length : 1, '\0');
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
  else glGetShaderInfoLog(object, length, nullptr, log.data());
  log.resize(std::strlen(log.c_str()));
  while (!log.empty() && (log.back() == '\n' || log.back() == ' ')) log.pop_back();  // the report adds its own line end
  if (log.empty()) fatalError("Unknown error");
  fatalError("Error: %s", log.c_str());
}

void checkCompiled(GLuint shader) {
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) fatalInfoLog(shader, false);
}

void componentsOf(VertexData data, GLint& components, GLenum& type, GLboolean& normalized) {
  type = GL_FLOAT;
  normalized = GL_FALSE;
  switch (data) {
    case VertexData::Float1: components = 1; break;
    case VertexData::Float2: components = 2; break;
    case VertexData::Float3: components = 3; break;
    case VertexData::Float4:
    case VertexData::Float4x4: components = 4; break;
    case VertexData::Color:
      components = 4;
      type = GL_UNSIGNED_BYTE;
      normalized = GL_TRUE;
      break;
  }
}

void addInput(GlPipeline& gl, const formats::ShaderContainer& vertex, const std::string& name, int slot,
              VertexData data, GLsizei stride, int offset) {
  auto found = vertex.attributes.find(name);
  if (found == vertex.attributes.end() || gl.inputs.count == Inputs::kMax) return;  // the program does not read it
  VertexInput& input = gl.inputs.list[gl.inputs.count++];
  input.location = static_cast<GLuint>(found->second);
  input.slot = slot;
  componentsOf(data, input.components, input.type, input.normalized);
  input.stride = stride;
  input.offset = offset;
}

// Structure i is fed from slot i; a matrix element M takes the four attributes M_0 .. M_3.
void buildInputs(GlPipeline& gl, const Pipeline& pipeline) {
  const formats::ShaderContainer& vertex = pipeline.vertexShader->container;
  for (int slot = 0; slot < pipeline.inputLayoutCount; ++slot) {
    const VertexStructure& structure = pipeline.inputLayout[slot];
    const GLsizei stride = structure.byteSize();
    for (int e = 0; e < structure.count; ++e) {
      const VertexElement& element = structure.elements[e];
      const int offset = structure.offsetOf(e);
      if (element.data == VertexData::Float4x4) {
        for (int column = 0; column < 4; ++column)
          addInput(gl, vertex, std::string(element.name) + "_" + std::to_string(column), slot, element.data, stride,
                   offset + 16 * column);
      } else {
        addInput(gl, vertex, element.name, slot, element.data, stride, offset);
      }
    }
  }
}

void bindSamplers(const GlPipeline& gl) {
  cache::useProgram(gl.program);
  for (const auto& [name, unit] : gl.textureUnits) {
    const GLint location = glGetUniformLocation(gl.program, name.c_str());
    if (location >= 0) glUniform1i(location, unit);
  }
}

void bindConstantBlocks(GlPipeline& gl) {
  for (int stage = 0; stage < kGlStages; ++stage) {
    const GLuint block = glGetUniformBlockIndex(gl.program, kBlockNames[stage]);
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(gl.program, block, stage);
    const int bytes = gl.constantBufferSize[stage];
    if (bytes <= 0) continue;
    // The range must cover the block as the driver lays it out, even if the header says less.
    GLint blockBytes = 0;
    if (block != GL_INVALID_INDEX) glGetActiveUniformBlockiv(gl.program, block, GL_UNIFORM_BLOCK_DATA_SIZE, &blockBytes);
    if (blockBytes > kBlockBytes) fatalError("Error: %s", "a constant block is larger than 512 bytes");
    gl.constantBytes[stage] = bytes < kBlockBytes ? bytes : kBlockBytes;
  }
}

// Nothing is sent while what the pipeline reads of the blocks is what the buffer holds: a steady
// frame sends the constants of a draw that changed them (a mesh's M), and not the rest again.
void uploadConstants(const GlPipeline& gl) {
  bool same = gEverUploaded;
  for (int stage = 0; stage < kGlStages && same; ++stage)
    same = std::memcmp(gUploaded.data() + gStageOffset[stage], constantBlock(static_cast<Stage>(stage)),
                       gl.constantBytes[stage]) == 0;
  if (same) return;
  for (int stage = 0; stage < kGlStages; ++stage)
    std::memcpy(gUploaded.data() + gStageOffset[stage], constantBlock(static_cast<Stage>(stage)), kBlockBytes);
  glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(gUploaded.size()), gUploaded.data(), GL_DYNAMIC_DRAW);
  gEverUploaded = true;
}

}  // namespace

// Every program compiled and linked again, waiting for each: the game is paused meanwhile.
void rebuildPrograms() {
  gEverUploaded = false;
  for (GlShader* shader : gShaders) compile(*shader);
  for (GlPipeline* gl : gPipelines) {
    startLink(*gl);
    GLint linked = GL_FALSE;
    glGetProgramiv(gl->program, GL_LINK_STATUS, &linked);
    if (!linked) fatalInfoLog(gl->program, true);
    bindSamplers(*gl);
    bindConstantBlocks(*gl);
  }
}

bool gParallelCompile = false;

void compileInParallel() { gParallelCompile = true; }

// The buffer stays bound to the generic binding too: nothing else binds a uniform buffer.
void initConstants() {
  GLint alignment = 16;
  glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
  gStageOffset[1] = (kBlockBytes + alignment - 1) / alignment * alignment;
  gUploaded.assign(static_cast<size_t>(gStageOffset[1]) + kBlockBytes, 0);
  glGenBuffers(1, &gConstants);
  glBindBuffer(GL_UNIFORM_BUFFER, gConstants);
  glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(gUploaded.size()), nullptr, GL_DYNAMIC_DRAW);
  for (int stage = 0; stage < kGlStages; ++stage)
    glBindBufferRange(GL_UNIFORM_BUFFER, stage, gConstants, gStageOffset[stage], kBlockBytes);
}

namespace {
const char* gVersionLine = nullptr;
}  // namespace

void setShaderVersionLine(const char* line) { gVersionLine = line; }

// The program with its first "#version" line replaced by gVersionLine; empty when it is to be
// compiled as written.
std::string withVersionLine(std::string_view program) {
  if (!gVersionLine) return {};
  const size_t at = program.find("#version");
  if (at == std::string_view::npos) return {};
  const size_t end = program.find('\n', at);
  std::string out(program.substr(0, at));
  out += gVersionLine;
  if (end != std::string_view::npos) out += program.substr(end);
  return out;
}

}  // namespace gles

namespace device {
using gles::GlPipeline;

uintptr_t createProgram(const Shader& shader) {
  GLenum type;
  switch (shader.kind) {
    case ShaderKind::Vertex: type = GL_VERTEX_SHADER; break;
    case ShaderKind::Fragment: type = GL_FRAGMENT_SHADER; break;
    default: fatalError("Error: %s", "OpenGL ES runs vertex and fragment programs only");
  }
  const auto& program = shader.container.program;
  std::string source(program.begin(), program.end());
  if (std::string rewritten = gles::withVersionLine(source); !rewritten.empty()) source = std::move(rewritten);
  gles::GlShader* gl = new gles::GlShader{0, type, std::move(source)};
  gles::compile(*gl);
  gles::gShaders.push_back(gl);
  // The status would wait for the compile: it is asked when the pipeline's link failed.
  gles::checkCreation();
  return reinterpret_cast<uintptr_t>(gl);
}

uintptr_t startPipeline(const Pipeline& pipeline) {
  if (!pipeline.vertexShader || !pipeline.fragmentShader) fatalError("Error: %s", "a pipeline needs a vertex and a fragment program");
  if (pipeline.geometryShader || pipeline.tessellationEvaluationShader || pipeline.tessellationControlShader)
    fatalError("Error: %s", "OpenGL ES runs vertex and fragment programs only");
  GlPipeline* gl = new GlPipeline;
  gl->stages[0] = gles::toShader(pipeline.vertexShader->device);
  gl->stages[1] = gles::toShader(pipeline.fragmentShader->device);
  for (const Shader* shader : {pipeline.vertexShader, pipeline.fragmentShader})
    for (const auto& [name, unit] : shader->container.textures) gl->textureUnits.emplace_back(name, unit);
  for (int stage = 0; stage < gles::kGlStages; ++stage) gl->constantBufferSize[stage] = pipeline.constantBufferSize[stage];
  gles::startLink(*gl);
  gles::gPipelines.push_back(gl);
  gles::checkCreation();
  return reinterpret_cast<uintptr_t>(gl);
}

bool pipelineCompiled(uintptr_t device) {
  if (!gles::gParallelCompile) return true;
  GLint done = GL_FALSE;
  glGetProgramiv(reinterpret_cast<const GlPipeline*>(device)->program, GL_COMPLETION_STATUS_KHR, &done);
  return done;
}

// A program that did not compile is named before the link that failed with it.
void finishPipeline(uintptr_t device, const Pipeline& pipeline) {
  GlPipeline* gl = reinterpret_cast<GlPipeline*>(device);
  GLint linked = GL_FALSE;
  glGetProgramiv(gl->program, GL_LINK_STATUS, &linked);
  if (!linked) {
    for (const gles::GlShader* stage : gl->stages) gles::checkCompiled(stage->name);
    gles::fatalInfoLog(gl->program, true);
  }
  gles::bindSamplers(*gl);
  gles::bindConstantBlocks(*gl);
  gles::buildInputs(*gl, pipeline);
  gles::checkCreation();
}

void destroyProgram(uintptr_t device) {
  gles::GlShader* gl = gles::toShader(device);
  if (!gl) return;
  glDeleteShader(gl->name);
  std::erase(gles::gShaders, gl);
  delete gl;
}

void destroyPipeline(uintptr_t device) {
  GlPipeline* gl = reinterpret_cast<GlPipeline*>(device);
  if (!gl) return;
  gles::forgetVertexArrays(gl->inputs);
  glDeleteProgram(gl->program);
  gles::cache::deletedProgram(gl->program);
  std::erase(gles::gPipelines, gl);
  delete gl;
}

// Each draw puts the program of its pipeline in use.
void setPipeline(const Pipeline*) {}

void draw(const Pipeline& pipeline, int start, int count, int instances) {
  const GlPipeline& gl = *reinterpret_cast<const GlPipeline*>(pipeline.device);
  gles::cache::useProgram(gl.program);
  gles::uploadConstants(gl);
  gles::bindVertexArrayFor(gl.inputs);
  const void* first = reinterpret_cast<const void*>(static_cast<uintptr_t>(start) * sizeof(uint32_t));
  if (instances > 0) glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, first, instances);
  else glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
}

}  // namespace device
}  // namespace platform
