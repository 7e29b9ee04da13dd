// Test helper: draws a fixed picture through the platform's graphics interface with the game's
// own shader containers, so the end-to-end tests can check the device by pixel before any
// kitchen exists. Runs in the game's run directory until Escape or the window closes.
//
// Picture on the blue clear colour (P = V = identity, so clip space is the screen):
//   left half, rows 192-575: a 2 x 2 texture, point sampled: red | green (bottom),
//     yellow | white (top), moved there by the model matrix M of the mesh pipeline;
//   x 512-639 of the same rows: a black quad behind it (depth test), visible only there;
//   x 614-819, rows 614-729: white at half alpha, blended over blue;
//   three instanced squares of the ant pipeline at row 96, x 640 / 768 / 896: red, green, yellow;
//   x 51-358, rows 672-749: a 3 x 1 grey texture (255, 0, 255) as text coverage: white, blue, white.
#include <cstring>
#include <vector>

#include "app/measuring_switches.h"
#include "app/start/window_settings.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "render/pipelines.h"

using namespace platform;

namespace {

bool gRunning = true;

constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void translation(float out[16], float x, float y, float z) {
  std::memcpy(out, kIdentity, sizeof kIdentity);
  out[12] = x;
  out[13] = y;
  out[14] = z;
}

Pipeline* makePipeline(const char* name, std::vector<uint8_t>& vert, std::vector<uint8_t>& frag,
                       const VertexStructure* structures, int count) {
  const std::string base(name);
  vert = readWholeFileOrDie((base + ".vert").c_str());
  frag = readWholeFileOrDie((base + ".frag").c_str());
  Pipeline* pipeline = new Pipeline;
  pipeline->vertexShader = createShader(vert, ShaderKind::Vertex, (base + ".vert").c_str());
  pipeline->fragmentShader = createShader(frag, ShaderKind::Fragment, (base + ".frag").c_str());
  for (int i = 0; i < count; ++i) pipeline->inputLayout[i] = structures[i];
  pipeline->inputLayoutCount = count;
  pipeline->compile();
  return pipeline;
}

// A rectangle of half sizes `hx`, `hy` around the origin at depth z, uv (0,0) at the lower left, every
// normal toward the shaders' light so the texture shows at full brightness.
VertexBuffer* meshRectangle(const VertexStructure& structure, float hx, float hy) {
  const float n[3] = {0.3f / 1.1575837f, 1.0f / 1.1575837f, 0.5f / 1.1575837f};
  const float corners[4][4] = {{-hx, -hy, 0, 0}, {hx, -hy, 1, 0}, {hx, hy, 1, 1}, {-hx, hy, 0, 1}};
  VertexBuffer* buffer = new VertexBuffer(4, structure);
  float* v = buffer->lock();
  for (const auto& c : corners) {
    const float vertex[8] = {c[0], c[1], 0, c[2], c[3], n[0], n[1], n[2]};
    std::memcpy(v, vertex, sizeof vertex);
    v += 8;
  }
  buffer->unlock();
  return buffer;
}

IndexBuffer* squareIndices() {
  IndexBuffer* indices = new IndexBuffer(6);
  const uint32_t list[6] = {0, 1, 2, 0, 2, 3};
  std::memcpy(indices->lock(), list, sizeof list);
  indices->unlock();
  return indices;
}

}  // namespace

int main() {
  WindowSettings settings = gameWindowSettings();
  settings.title = "Tavrelle draw probe";
  settings.measuring = frameMeasuringFromEnvironment();  // the frame count of the pacing case
  createWindow(settings);
  InputCallbacks callbacks;
  callbacks.event = [](void*, const InputEvent& e) {
    const bool escape = e.kind == EventKind::Press && e.source == Source::Key && e.code == key::Escape;
    gRunning = gRunning && !escape && e.kind != EventKind::WindowClose;
  };
  setInputCallbacks(callbacks);

  // The game's own layouts.
  const VertexStructure mesh = makeMeshVertexStructure();
  const VertexStructure instance = makeAntInstanceStructure();
  VertexStructure text;
  text.add("vertexPosition", VertexData::Float3);
  text.add("texPosition", VertexData::Float2);
  text.add("vertexColor", VertexData::Float4);

  std::vector<uint8_t> bytes[6];
  Pipeline* meshPipeline = makePipeline("shader2", bytes[0], bytes[1], &mesh, 1);
  const VertexStructure antStructures[2] = {mesh, instance};
  Pipeline* antPipeline = makePipeline("shader", bytes[2], bytes[3], antStructures, 2);
  Pipeline* textPipeline = makePipeline("painter-text", bytes[4], bytes[5], &text, 1);

  const uint8_t checker[16] = {255, 0, 0, 255, 0, 255, 0, 255, 255, 255, 0, 255, 255, 255, 255, 255};
  Texture* checkerTexture = new Texture(2, 2, TextureFormat::RGBA8, checker);
  const uint8_t black[4] = {0, 0, 0, 255}, halfWhite[4] = {255, 255, 255, 128}, white[4] = {255, 255, 255, 255};
  Texture* blackTexture = new Texture(1, 1, TextureFormat::RGBA8, black);
  Texture* halfWhiteTexture = new Texture(1, 1, TextureFormat::RGBA8, halfWhite);
  Texture* whiteTexture = new Texture(1, 1, TextureFormat::RGBA8, white);
  const uint8_t coverage[3] = {255, 0, 255};
  Texture* coverageTexture = new Texture(3, 1, TextureFormat::Grey8, coverage);

  VertexBuffer* big = meshRectangle(mesh, 0.5f, 0.5f);
  VertexBuffer* small = meshRectangle(mesh, 0.1f, 0.1f);
  VertexBuffer* flat = meshRectangle(mesh, 0.2f, 0.15f);
  VertexBuffer* instances = new VertexBuffer(3, instance, true);
  VertexBuffer* textQuad = new VertexBuffer(4, text);
  {
    const float quad[4][9] = {{-0.9f, -0.95f, 0, 0, 0, 1, 1, 1, 1},
                              {-0.3f, -0.95f, 0, 1, 0, 1, 1, 1, 1},
                              {-0.3f, -0.75f, 0, 1, 1, 1, 1, 1, 1},
                              {-0.9f, -0.75f, 0, 0, 1, 1, 1, 1, 1}};
    std::memcpy(textQuad->lock(), quad, sizeof quad);
    textQuad->unlock();
  }
  IndexBuffer* indices = squareIndices();

  const int meshTex = getTextureUnit(*meshPipeline, "tex");
  const int antTex = getTextureUnit(*antPipeline, "tex");
  const int textTex = getTextureUnit(*textPipeline, "tex");
  TextureSampling point;
  point.minification = point.magnification = TextureFilter::Point;
  setDepthCompare(Compare::Less);

  while (gRunning) {
    clear(0, 0, 1, 1, 1, 0);
    float m[16];

    setPipeline(meshPipeline);
    setDepthTest(true);
    setBlending(true);
    setTextureSampling(meshTex, point);
    setMatrix(getConstantLocation(*meshPipeline, "P"), kIdentity);
    setMatrix(getConstantLocation(*meshPipeline, "V"), kIdentity);
    setVertexBuffer(*big);
    setIndexBuffer(*indices);
    translation(m, -0.5f, 0, 0);
    setMatrix(getConstantLocation(*meshPipeline, "M"), m);
    setTexture(meshTex, checkerTexture);
    drawIndexedVertices();
    translation(m, -0.25f, 0, 0.5f);  // behind the checker where they overlap
    setMatrix(getConstantLocation(*meshPipeline, "M"), m);
    setTexture(meshTex, blackTexture);
    drawIndexedVertices();
    setVertexBuffer(*flat);
    translation(m, 0.4f, -0.75f, 0);
    setMatrix(getConstantLocation(*meshPipeline, "M"), m);
    setTexture(meshTex, halfWhiteTexture);
    drawIndexedVertices();

    // Refilled every frame, as the colony does with its instance data.
    float* data = instances->lock();
    const float tints[3][4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}};
    for (int i = 0; i < 3; ++i) {
      translation(data, 0.25f * (i + 1), 0.75f, 0);
      std::memcpy(data + 16, kIdentity, sizeof kIdentity);
      std::memcpy(data + 32, tints[i], sizeof tints[i]);
      data += 36;
    }
    instances->unlock();
    setPipeline(antPipeline);
    setMatrix(getConstantLocation(*antPipeline, "P"), kIdentity);
    setMatrix(getConstantLocation(*antPipeline, "V"), kIdentity);
    VertexBuffer* antBuffers[2] = {small, instances};
    setVertexBuffers(antBuffers, 2);
    setTexture(antTex, whiteTexture);
    drawIndexedVerticesInstanced(3);

    setPipeline(textPipeline);
    setDepthTest(false);
    setTextureSampling(textTex, point);
    setMatrix(getConstantLocation(*textPipeline, "projectionMatrix"), kIdentity);
    setVertexBuffer(*textQuad);
    setTexture(textTex, coverageTexture);
    drawIndexedVertices();

    present();
    processMessages();
  }
  return 0;
}
