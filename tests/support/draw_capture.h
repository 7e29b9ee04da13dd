#pragma once
// Keeps what each recorded draw saw, vertex data included, since the painter reuses its buffers.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/font.h"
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

// The string a text draw of the painter shows in `font`, read back from its quads' atlas
// rectangles: '?' where no glyph of the font has the quad's rectangle.
inline std::string textOf(const CapturedDraw& draw, const platform::Font& font) {
  std::string text;
  for (int quad = 0; quad < draw.indexCount / 6; ++quad) {
    const float* topLeft = draw.vertex(4 * quad + 1);
    const float* bottomRight = draw.vertex(4 * quad + 3);
    char found = '?';
    for (int code = 32; code < 128 && found == '?'; ++code) {
      const platform::FontGlyph& glyph = font.glyphs[code - 32];
      if (glyph.x0 < 0) continue;
      if (topLeft[3] == glyph.x0 / float(font.atlasWidth) && topLeft[4] == glyph.y0 / float(font.atlasHeight) &&
          bottomRight[3] == glyph.x1 / float(font.atlasWidth) && bottomRight[4] == glyph.y1 / float(font.atlasHeight))
        found = static_cast<char>(code);
    }
    text += found;
  }
  return text;
}
