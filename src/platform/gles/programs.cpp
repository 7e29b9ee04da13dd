// Programs and pipelines: the container's program bytes are GLSL ES 3.00 source. Each stage's
// constants live in one std140 block, VertexConstants at binding 0 and FragmentConstants at
// binding 1, fed from the stage's CPU-side block before every draw.
#include <cstring>
#include <string>

#include "platform/common/device.h"
#include "platform/fatal.h"
#include "platform/gles/internal.h"

namespace platform {
namespace gles {
namespace {

constexpr int kGlStages = 2;  // vertex and fragment: all that OpenGL ES 3.0 has
constexpr const char* kBlockNames[kGlStages] = {"VertexConstants", "FragmentConstants"};
constexpr int kMaxUploadBytes = 512;  // single-byte offsets and sizes end a block at 510
constexpr int kMaxInputs = Pipeline::kMaxStructures * VertexStructure::kMaxElements * 4;

// One attribute location fed from a vertex-buffer slot.
struct Input {
  GLuint location;
  int slot;
  GLint components;
  GLenum type;
  GLboolean normalized;
  GLsizei stride;
  int offset;
};

struct GlPipeline {
  GLuint program = 0;
  GLuint constants[kGlStages] = {};  // uniform buffer per stage, 0: the stage has none
  int constantBytes[kGlStages] = {};
  uint8_t uploaded[kGlStages][kMaxUploadBytes] = {};  // what the buffer holds now
  bool everUploaded[kGlStages] = {};
  Input inputs[kMaxInputs];
  int inputCount = 0;
};

const GlPipeline* gCurrent = nullptr;
const GlPipeline* gInputsOf = nullptr;  // whose inputs the attribute arrays describe now
uint32_t gEnabledLocations = 0;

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
  if (found == vertex.attributes.end() || gl.inputCount == kMaxInputs) return;  // the program does not read it
  Input& input = gl.inputs[gl.inputCount++];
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

void bindSamplers(GLuint program, const Pipeline& pipeline) {
  glUseProgram(program);
  for (const Shader* shader : {pipeline.vertexShader, pipeline.fragmentShader}) {
    for (const auto& [name, unit] : shader->container.textures) {
      const GLint location = glGetUniformLocation(program, name.c_str());
      if (location >= 0) glUniform1i(location, unit);
    }
  }
  glUseProgram(gCurrent ? gCurrent->program : 0);
}

void createConstantBuffers(GlPipeline& gl, const Pipeline& pipeline) {
  for (int stage = 0; stage < kGlStages; ++stage) {
    const GLuint block = glGetUniformBlockIndex(gl.program, kBlockNames[stage]);
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(gl.program, block, stage);
    const int bytes = pipeline.constantBufferSize[stage];
    if (bytes <= 0) continue;
    // The buffer must cover the block as the driver lays it out, even if the header says less.
    GLint blockBytes = 0;
    if (block != GL_INVALID_INDEX) glGetActiveUniformBlockiv(gl.program, block, GL_UNIFORM_BLOCK_DATA_SIZE, &blockBytes);
    gl.constantBytes[stage] = bytes < kMaxUploadBytes ? bytes : kMaxUploadBytes;
    glGenBuffers(1, &gl.constants[stage]);
    glBindBuffer(GL_UNIFORM_BUFFER, gl.constants[stage]);
    glBufferData(GL_UNIFORM_BUFFER, bytes > blockBytes ? bytes : blockBytes, nullptr, GL_DYNAMIC_DRAW);
  }
}

// Only what changed since this buffer's last upload is sent; a steady frame re-sends P and V
// once per pipeline instead of once per draw.
void uploadConstants(GlPipeline& gl) {
  for (int stage = 0; stage < kGlStages; ++stage) {
    if (!gl.constants[stage]) continue;
    const uint8_t* block = constantBlock(static_cast<Stage>(stage));
    const int bytes = gl.constantBytes[stage];
    if (!gl.everUploaded[stage] || std::memcmp(gl.uploaded[stage], block, bytes) != 0) {
      glBindBuffer(GL_UNIFORM_BUFFER, gl.constants[stage]);
      glBufferSubData(GL_UNIFORM_BUFFER, 0, bytes, block);
      std::memcpy(gl.uploaded[stage], block, bytes);
      gl.everUploaded[stage] = true;
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, stage, gl.constants[stage]);
  }
}

void bindInputs(const GlPipeline& gl) {
  BoundBuffers& bound = boundBuffers();
  if (gInputsOf == &gl && !bound.vertexChanged) return;
  uint32_t enabled = 0;
  for (int i = 0; i < gl.inputCount; ++i) {
    const Input& input = gl.inputs[i];
    if (input.slot >= bound.vertexCount || !bound.vertex[input.slot]) continue;
    glBindBuffer(GL_ARRAY_BUFFER, bound.vertex[input.slot]);
    glVertexAttribPointer(input.location, input.components, input.type, input.normalized, input.stride,
                          reinterpret_cast<const void*>(static_cast<uintptr_t>(input.offset)));
    glVertexAttribDivisor(input.location, input.slot >= 1 ? 1 : 0);
    // A container may name any location up to 255; past the mask no device has one, the calls
    // above fail and the frame's error check reports it.
    if (input.location < 32) enabled |= 1u << input.location;
  }
  for (GLuint location = 0; location < 32; ++location) {
    const uint32_t bit = 1u << location;
    if ((enabled & bit) && !(gEnabledLocations & bit)) glEnableVertexAttribArray(location);
    if (!(enabled & bit) && (gEnabledLocations & bit)) glDisableVertexAttribArray(location);
  }
  gEnabledLocations = enabled;
  gInputsOf = &gl;
  bound.vertexChanged = false;
}

}  // namespace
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
  const GLuint object = glCreateShader(type);
  if (!object) gles::fatalGlError(glGetError());
  const GLchar* source = reinterpret_cast<const GLchar*>(shader.container.program.data());
  const GLint length = static_cast<GLint>(shader.container.program.size());
  glShaderSource(object, 1, &source, &length);
  glCompileShader(object);
  GLint compiled = GL_FALSE;
  glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
  if (!compiled) gles::fatalInfoLog(object, false);
  gles::checkCreation();
  return object;
}

uintptr_t compilePipeline(const Pipeline& pipeline) {
  if (!pipeline.vertexShader || !pipeline.fragmentShader) fatalError("Error: %s", "a pipeline needs a vertex and a fragment program");
  if (pipeline.geometryShader || pipeline.tessellationEvaluationShader || pipeline.tessellationControlShader)
    fatalError("Error: %s", "OpenGL ES runs vertex and fragment programs only");
  GlPipeline* gl = new GlPipeline;
  gl->program = glCreateProgram();
  if (!gl->program) gles::fatalGlError(glGetError());
  glAttachShader(gl->program, static_cast<GLuint>(pipeline.vertexShader->device));
  glAttachShader(gl->program, static_cast<GLuint>(pipeline.fragmentShader->device));
  glLinkProgram(gl->program);
  GLint linked = GL_FALSE;
  glGetProgramiv(gl->program, GL_LINK_STATUS, &linked);
  if (!linked) gles::fatalInfoLog(gl->program, true);
  gles::bindSamplers(gl->program, pipeline);
  gles::createConstantBuffers(*gl, pipeline);
  gles::buildInputs(*gl, pipeline);
  gles::checkCreation();
  return reinterpret_cast<uintptr_t>(gl);
}

void destroyProgram(uintptr_t device) {
  if (device) glDeleteShader(static_cast<GLuint>(device));
}

void destroyPipeline(uintptr_t device) {
  GlPipeline* gl = reinterpret_cast<GlPipeline*>(device);
  if (!gl) return;
  if (gles::gCurrent == gl) gles::gCurrent = nullptr;
  if (gles::gInputsOf == gl) gles::gInputsOf = nullptr;
  for (GLuint buffer : gl->constants)
    if (buffer) glDeleteBuffers(1, &buffer);
  glDeleteProgram(gl->program);
  delete gl;
}

void setPipeline(const Pipeline* pipeline) {
  gles::gCurrent = pipeline ? reinterpret_cast<const GlPipeline*>(pipeline->device) : nullptr;
  glUseProgram(gles::gCurrent ? gles::gCurrent->program : 0);
}

void draw(const Pipeline& pipeline, int start, int count, int instances) {
  GlPipeline& gl = *reinterpret_cast<GlPipeline*>(pipeline.device);
  if (gles::gCurrent != &gl) setPipeline(&pipeline);
  gles::uploadConstants(gl);
  gles::bindInputs(gl);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gles::boundBuffers().index);
  const void* first = reinterpret_cast<const void*>(static_cast<uintptr_t>(start) * sizeof(uint32_t));
  if (instances > 0) glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, first, instances);
  else glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
}

}  // namespace device
}  // namespace platform
