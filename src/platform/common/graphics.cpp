// The back-end-independent half of the graphics interface: vertex structures, containers,
// constant lookups and blocks, and the CPU copies of buffers.
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/common/device.h"
#include "platform/fatal.h"
#include "platform/frame_stats.h"
#include "platform/image.h"

namespace platform {
namespace {

// One block per stage for all pipelines, not one per pipeline: a constant set for one is still
// there for the next until something overwrites it.
alignas(16) uint8_t gConstantBlocks[kStageCount][kConstantBlockBytes];
// The draw calls below do nothing while this is null.
Pipeline* gCurrentPipeline = nullptr;
// Taken from the last index buffer set, for the draws that are given no index count.
int gIndexCount = 0;

// Gives 16 even for 0, so startCompile treats stages without constants itself; 17 gives 32 / 16 *
// 16 = 32.
int roundUpTo16(int size) { return size <= 16 ? 16 : (size + 15) / 16 * 16; }

}  // namespace

int vertexDataSize(VertexData data) {
  switch (data) {
    case VertexData::Float1: return 4;
    case VertexData::Float2: return 8;
    case VertexData::Float3: return 12;
    case VertexData::Float4: return 16;
    case VertexData::Float4x4: return 64;
    case VertexData::Color: return 4;
  }
  return 0;
}

void VertexStructure::add(const char* name, VertexData data) {
  if (count >= kMaxElements) fatalError("Error: %s", "too many vertex elements");
  VertexElement& element = elements[count++];
  std::strncpy(element.name, name, sizeof element.name - 1);
  element.data = data;
}

// Elements are packed without padding in the order they were added: after a Float3 and a Color the
// third starts at 12 + 4 = 16. Passing `count` sums them all, which is how byteSize() gets the
// stride.
int VertexStructure::offsetOf(int element) const {
  int offset = 0;
  for (int i = 0; i < element; ++i) offset += vertexDataSize(elements[i].data);
  return offset;
}

int VertexStructure::byteSize() const { return offsetOf(count); }

// The shader's container.program stays a view into `bytes`, so it can be read only while the
// caller keeps them; the device program is made within this call.
Shader* createShader(std::span<const uint8_t> bytes, ShaderKind kind, const char* fileName) {
  Shader* shader = new Shader;
  shader->kind = kind;
  if (!formats::readShaderContainer(bytes, shader->container)) fatalCouldNotOpen(fileName);
  shader->device = device::createProgram(*shader);
  return shader;
}

Shader* Pipeline::shader(Stage stage) const {
  switch (stage) {
    case Stage::Vertex: return vertexShader;
    case Stage::Fragment: return fragmentShader;
    case Stage::Geometry: return geometryShader;
    case Stage::TessellationEvaluation: return tessellationEvaluationShader;
    case Stage::TessellationControl: return tessellationControlShader;
  }
  return nullptr;
}

void Pipeline::compile() {
  startCompile();
  finishCompile();
}

void Pipeline::startCompile() {
  for (int stage = 0; stage < kStageCount; ++stage) {
    const Shader* program = shader(static_cast<Stage>(stage));
    const int blockSize = program ? program->container.constantBlockSize : 0;
    // 0 stands for a stage that is absent or has no constants. The sizes are set before
    // startPipeline, which is handed this object.
    constantBufferSize[stage] = blockSize >= 1 ? roundUpTo16(blockSize) : 0;
  }
  device = device::startPipeline(*this);
}

bool Pipeline::compiled() const { return device::pipelineCompiled(device); }

void Pipeline::finishCompile() { device::finishPipeline(device, *this); }

// The pipeline owns its shaders and deletes them with itself, so one shader must not serve two
// pipelines or two stages: it would be deleted twice.
void destroyPipeline(Pipeline* pipeline) {
  if (!pipeline) return;
  // Clears gCurrentPipeline before the memory goes, so a later draw finds null and not a dangling
  // pointer.
  if (gCurrentPipeline == pipeline) setPipeline(nullptr);
  device::destroyPipeline(pipeline->device);
  for (int stage = 0; stage < kStageCount; ++stage) {
    Shader* program = pipeline->shader(static_cast<Stage>(stage));
    if (!program) continue;
    device::destroyProgram(program->device);
    delete program;
  }
  delete pipeline;
}

// A name may occur in several stages at different offsets, so each stage gets its own pair. Stages
// without it keep the location's initial values.
ConstantLocation getConstantLocation(const Pipeline& pipeline, const char* name) {
  ConstantLocation location;
  for (int stage = 0; stage < kStageCount; ++stage) {
    const Shader* program = pipeline.shader(static_cast<Stage>(stage));
    if (!program) continue;
    auto found = program->container.constants.find(name);
    if (found == program->container.constants.end()) continue;
    location.offset[stage] = found->second.offset;
    location.size[stage] = found->second.size;
  }
  return location;
}

int getTextureUnit(const Pipeline& pipeline, const char* name) {
  // Only these two stages are searched, the vertex shader first, so its unit wins when both list
  // the name. The -1 for an unknown name is ignored by setTexture and setTextureSampling.
  for (const Shader* program : {pipeline.vertexShader, pipeline.fragmentShader}) {
    if (!program) continue;
    auto found = program->container.textures.find(name);
    if (found != program->container.textures.end()) return found->second;
  }
  return -1;
}

void setPipeline(Pipeline* pipeline) {
  gCurrentPipeline = pipeline;
  device::setPipeline(pipeline);
}

void setMatrix(const ConstantLocation& location, const float matrix[16]) {
  for (int stage = 0; stage < kStageCount; ++stage) {
    // Size 0 marks a stage without this constant; a copy there would overwrite other constants.
    if (location.size[stage] == 0) continue;
    float transposed[16];
    // Swaps rows and columns: transposed[1] takes matrix[4].
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) transposed[4 * i + j] = matrix[i + 4 * j];
    // offset <= 255, so 64 bytes always fit in the 4096-byte block
    std::memcpy(gConstantBlocks[stage] + location.offset[stage], transposed, sizeof transposed);
  }
}

uint8_t* constantBlock(Stage stage) { return gConstantBlocks[static_cast<int>(stage)]; }

// The CPU copy starts zeroed, and a negative count is sized as 0. The extra byte keeps the request
// above zero, since calloc may return null for an empty one and that would look like a failure: 3
// vertices of 16 bytes ask for 49.
VertexBuffer::VertexBuffer(int count, const VertexStructure& structure, bool perInstance)
    : count_(count), stride_(structure.byteSize()),
      data_(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(count > 0 ? count : 0) * stride_ + 1, 1))) {
  if (!data_) fatalError("Unknown error");
  device = device::createVertexBuffer(*this, perInstance);
}

VertexBuffer::~VertexBuffer() {
  device::destroyVertexBuffer(device);
  std::free(data_);
}

// Hands out the CPU copy itself, so earlier contents are still there; unlock() passes the changes
// to the device.
float* VertexBuffer::lock() { return reinterpret_cast<float*>(data_); }
void VertexBuffer::unlock() { device::uploadVertexBuffer(*this, count_); }
void VertexBuffer::unlock(int used) { device::uploadVertexBuffer(*this, used); }

IndexBuffer::IndexBuffer(int count)
    : count_(count), data_(static_cast<uint32_t*>(std::calloc(static_cast<size_t>(count > 0 ? count : 0) + 1, 4))) {
  if (!data_) fatalError("Unknown error");
  device = device::createIndexBuffer(*this);
}

IndexBuffer::~IndexBuffer() {
  device::destroyIndexBuffer(device);
  std::free(data_);
}

uint32_t* IndexBuffer::lock() { return data_; }
void IndexBuffer::unlock() { device::uploadIndexBuffer(*this); }

void setTexture(int unit, Texture* texture) {
  if (unit >= 0) device::setTexture(unit, texture);
}

void setTextureSampling(int unit, const TextureSampling& sampling) {
  if (unit >= 0) device::setTextureSampling(unit, sampling);
}

void setDepthTest(bool on) { device::setDepthTest(on); }
void setDepthCompare(Compare compare) { device::setDepthCompare(compare); }
void setBlending(bool on) { device::setBlending(on); }

void clear(float red, float green, float blue, float alpha, float depth, int stencil) {
  device::clear(red, green, blue, alpha, depth, stencil);
}

void setVertexBuffers(VertexBuffer* const* buffers, int count) { device::setVertexBuffers(buffers, count); }

void setIndexBuffer(IndexBuffer& buffer) {
  gIndexCount = buffer.count();
  device::setIndexBuffer(buffer);
}

void drawIndexedVertices(int start, int count) {
  if (gCurrentPipeline) device::draw(*gCurrentPipeline, start, count, 0);
}

void drawIndexedVertices() { drawIndexedVertices(0, gIndexCount); }

void drawIndexedVerticesInstanced(int instanceCount) {
  if (gCurrentPipeline) device::draw(*gCurrentPipeline, 0, gIndexCount, instanceCount);
}

// The back-end's present reads a screenshot first where it takes them.
void present() {
  device::present();
  // Noted after the device's present returns, so time spent waiting in it counts towards the
  // frame's interval.
  noteFrameForStatistics();
}

}  // namespace platform
