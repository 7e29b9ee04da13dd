// Headless graphics: every call is recorded, nothing is drawn.
#include <algorithm>
#include <cstring>

#include "platform/common/device.h"
#include "platform/desktop/screenshot_capture.h"
#include "platform/headless/headless.h"

namespace platform {
namespace headless {
namespace {
Recorder gRecorder;
// One counter serves programs, pipelines, buffers and textures, so no handle is 0 and no two
// objects share one. resetRecording leaves it running, because older objects may still be alive.
uintptr_t gNextHandle = 1;
// The variable exists only for its initialiser, which calls installScreenshots during static
// initialisation; the comma expression then yields true.
[[maybe_unused]] const bool gScreenshots = (installScreenshots(), true);
}  // namespace

Recorder& recorder() { return gRecorder; }

// Depth, blending, sampling and clear values keep their last settings, as does
// textureSamplingCalls. Setting vertexBufferCount to 0 is enough to unbind the vertex buffers, as
// draw copies only that many pointers. A test's onDraw hook is removed too and has to be set again
// after a reset.
void resetRecording() {
  Recorder& r = gRecorder;
  r.framesPresented = 0;
  r.clears = 0;
  r.currentPipeline = nullptr;
  std::fill(std::begin(r.textures), std::end(r.textures), nullptr);
  r.vertexBufferCount = 0;
  r.indexBuffer = nullptr;
  r.draws.clear();
  r.lastFrame.clear();
  r.uploadedBytes = 0;
  r.screenshotReads = 0;
  r.screenshotFrame.clear();
  r.textureUpdates = 0;
  r.onDraw = nullptr;
}
}  // namespace headless

namespace device {
using headless::gNextHandle;
using headless::gRecorder;

uintptr_t createProgram(const Shader&) {
  ++gRecorder.liveShaders;
  return gNextHandle++;
}

uintptr_t startPipeline(const Pipeline&) {
  ++gRecorder.livePipelines;
  return gNextHandle++;
}
// There is no device to wait for, so a caller that polls is told at its first question that the
// pipeline is done.
bool pipelineCompiled(uintptr_t) { return true; }
void finishPipeline(uintptr_t, const Pipeline&) {}

void destroyProgram(uintptr_t) { --gRecorder.liveShaders; }
void destroyPipeline(uintptr_t) { --gRecorder.livePipelines; }

void setPipeline(const Pipeline* pipeline) { gRecorder.currentPipeline = pipeline; }

uintptr_t createVertexBuffer(const VertexBuffer&, bool) {
  ++gRecorder.liveVertexBuffers;
  return gNextHandle++;
}
void uploadVertexBuffer(const VertexBuffer& buffer, int count) {
  // Counts only the vertices uploaded, not the whole buffer: 100 vertices of stride 32 add 3200
  // bytes. The cast makes the product 64-bit.
  gRecorder.uploadedBytes += static_cast<uint64_t>(count) * buffer.stride();
}
void destroyVertexBuffer(uintptr_t) { --gRecorder.liveVertexBuffers; }

uintptr_t createIndexBuffer(const IndexBuffer&) {
  ++gRecorder.liveIndexBuffers;
  return gNextHandle++;
}
void uploadIndexBuffer(const IndexBuffer& buffer) { gRecorder.uploadedBytes += buffer.count() * 4ull; }
void destroyIndexBuffer(uintptr_t) { --gRecorder.liveIndexBuffers; }

uintptr_t createTexture(const Texture&, const uint8_t*, bool) {
  ++gRecorder.liveTextures;
  return gNextHandle++;
}
void updateTexture(const Texture& texture, const uint8_t*) {
  ++gRecorder.textureUpdates;
  // The whole texture counts at one byte per pixel for Grey8 and four otherwise: 256 x 128 adds
  // 32768 or 131072 bytes.
  gRecorder.uploadedBytes += static_cast<uint64_t>(texture.width) * texture.height *
                             (texture.format == TextureFormat::Grey8 ? 1 : 4);
}
void destroyTexture(uintptr_t) { --gRecorder.liveTextures; }

void setTexture(int unit, const Texture* texture) {
  if (unit < headless::kMaxUnits) gRecorder.textures[unit] = texture;
}
void setTextureSampling(int unit, const TextureSampling& sampling) {
  // The call is counted even when the unit is past the recorded range and its sampling is not
  // kept.
  ++gRecorder.textureSamplingCalls;
  if (unit < headless::kMaxUnits) gRecorder.sampling[unit] = sampling;
}
void setDepthTest(bool on) { gRecorder.depthTest = on; }
void setDepthCompare(Compare compare) { gRecorder.depthCompare = compare; }
void setBlending(bool on) { gRecorder.blending = on; }

void clear(float red, float green, float blue, float alpha, float depth, int stencil) {
  ++gRecorder.clears;
  gRecorder.clearColor[0] = red;
  gRecorder.clearColor[1] = green;
  gRecorder.clearColor[2] = blue;
  gRecorder.clearColor[3] = alpha;
  gRecorder.clearDepth = depth;
  gRecorder.clearStencil = stencil;
}

void setVertexBuffers(VertexBuffer* const* buffers, int count) {
  // Extra buffers are cut off at kMaxStructures, which is the size of the array. Slots past the
  // new count keep their old pointers, so readers must go by vertexBufferCount.
  count = std::min(count, Pipeline::kMaxStructures);
  for (int i = 0; i < count; ++i) gRecorder.vertexBuffers[i] = buffers[i];
  gRecorder.vertexBufferCount = count;
}

void setIndexBuffer(const IndexBuffer& buffer) { gRecorder.indexBuffer = &buffer; }

// Takes a snapshot of the bound state, so later state changes do not alter the record. Pipelines,
// buffers and textures are held as pointers only: their contents may have changed by the time a
// test looks, and the record must not be followed after they are destroyed.
void draw(const Pipeline& pipeline, int start, int count, int instances) {
  headless::DrawRecord record;
  record.pipeline = &pipeline;
  std::copy_n(gRecorder.vertexBuffers, gRecorder.vertexBufferCount, record.vertexBuffers);
  record.vertexBufferCount = gRecorder.vertexBufferCount;
  record.indexBuffer = gRecorder.indexBuffer;
  record.start = start;
  record.indexCount = count;
  record.instanceCount = instances;
  std::copy(std::begin(gRecorder.textures), std::end(gRecorder.textures), record.textures);
  std::copy(std::begin(gRecorder.sampling), std::end(gRecorder.sampling), record.sampling);
  record.depthTest = gRecorder.depthTest;
  record.blending = gRecorder.blending;
  record.depthCompare = gRecorder.depthCompare;
  // The upload before the draw: only the first (buffer size) bytes of each block reach it.
  const int vertexBytes = std::min(pipeline.constantBufferSize[0], headless::kRecordedConstantBytes);
  const int fragmentBytes = std::min(pipeline.constantBufferSize[1], headless::kRecordedConstantBytes);
  // A constant buffer of 80 bytes copies 80 and leaves the other 176 at zero; one of 512 is cut to
  // the 256 the record holds.
  std::memcpy(record.vertexConstants, constantBlock(Stage::Vertex), vertexBytes);
  std::memcpy(record.fragmentConstants, constantBlock(Stage::Fragment), fragmentBytes);
  // The hook runs while the buffers still hold what this draw would use; the record is not in
  // draws yet.
  if (gRecorder.onDraw) gRecorder.onDraw(record);
  gRecorder.draws.push_back(record);
}

void present() {
  // This has to come before the swap, which moves the frame's draws out of gRecorder.draws.
  screenshots::beforePresent();  // reads the draws of the frame being presented
  ++gRecorder.framesPresented;
  // Swapping hands the finished frame to lastFrame without copying it, and the older frame's
  // storage is cleared for reuse by the next one.
  std::swap(gRecorder.draws, gRecorder.lastFrame);
  gRecorder.draws.clear();
}

}  // namespace device
}  // namespace platform
