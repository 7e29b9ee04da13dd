#pragma once
// Keeps what each recorded draw saw, vertex data included, since the painter reuses its buffers.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/headless/headless.h"

struct CapturedDraw {
  const platform::Pipeline* pipeline = nullptr;
  int indexCount = 0;
  bool depthTest = true;
  const platform::Texture* textures[platform::headless::kMaxUnits] = {};
  platform::TextureSampling sampling[platform::headless::kMaxUnits];
  int floatsPerVertex = 0;
  std::vector<float> vertices;  // the whole CPU copy of slot 0 at the draw
  float vertexConstants[16] = {};

  const float* vertex(int i) const { return vertices.data() + i * floatsPerVertex; }
};

struct DrawCapture {
  std::vector<CapturedDraw> draws;

  DrawCapture() {
    platform::headless::resetRecording();
    platform::headless::recorder().onDraw = [this](const platform::headless::DrawRecord& record) {
      CapturedDraw draw;
      draw.pipeline = record.pipeline;
      draw.indexCount = record.indexCount;
      draw.depthTest = record.depthTest;
      std::copy(std::begin(record.textures), std::end(record.textures), draw.textures);
      std::copy(std::begin(record.sampling), std::end(record.sampling), draw.sampling);
      if (record.vertexBufferCount > 0) {
        const platform::VertexBuffer* buffer = record.vertexBuffers[0];
        draw.floatsPerVertex = buffer->stride() / 4;
        const float* data = reinterpret_cast<const float*>(buffer->data());
        draw.vertices.assign(data, data + buffer->count() * draw.floatsPerVertex);
      }
      std::memcpy(draw.vertexConstants, record.vertexConstants, sizeof draw.vertexConstants);
      draws.push_back(std::move(draw));
    };
  }
  ~DrawCapture() { platform::headless::recorder().onDraw = nullptr; }
};
