#pragma once
// What a back-end provides beneath graphics.h. The shared part (constant blocks, lookups,
// CPU copies of buffers) lives in graphics.cpp; each back-end implements these.
#include "platform/graphics.h"

namespace platform::device {

uintptr_t createProgram(const Shader& shader);        // fatal when the device rejects it
// A pipeline's compile: started, asked about without waiting, finished (fatal when the device
// rejects it).
uintptr_t startPipeline(const Pipeline& pipeline);
bool pipelineCompiled(uintptr_t device);
void finishPipeline(uintptr_t device, const Pipeline& pipeline);
void destroyProgram(uintptr_t device);
void destroyPipeline(uintptr_t device);
void setPipeline(const Pipeline* pipeline);

uintptr_t createVertexBuffer(const VertexBuffer& buffer, bool perInstance);
// The first `count` vertices of the CPU copy (a batch's; the whole buffer's count for all).
void uploadVertexBuffer(const VertexBuffer& buffer, int count);
void destroyVertexBuffer(uintptr_t device);
uintptr_t createIndexBuffer(const IndexBuffer& buffer);
void uploadIndexBuffer(const IndexBuffer& buffer);
void destroyIndexBuffer(uintptr_t device);
uintptr_t createTexture(const Texture& texture, const uint8_t* pixels, bool mipmaps);
void updateTexture(const Texture& texture, const uint8_t* pixels);  // level 0, whole texture
void destroyTexture(uintptr_t device);

void setTexture(int unit, const Texture* texture);
void setTextureSampling(int unit, const TextureSampling& sampling);
void setDepthTest(bool on);
void setDepthCompare(Compare compare);
void setBlending(bool on);
void clear(float red, float green, float blue, float alpha, float depth, int stencil);
void setVertexBuffers(VertexBuffer* const* buffers, int count);
void setIndexBuffer(const IndexBuffer& buffer);
// The constant blocks of `pipeline` are uploaded here, before the draw. instances 0: plain draw.
void draw(const Pipeline& pipeline, int start, int count, int instances);
// Desktop back-ends start a requested screenshot's read first (screenshots::beforePresent) and
// note the present for measuring (measure::noteFrameForMeasuring) after it.
void present();

}  // namespace platform::device
