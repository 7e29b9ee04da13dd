// The game's frame at the logical size, draw by draw, against fingerprints taken from the build
// before the picture could be drawn onto surfaces of other sizes: on the headless back-end
// (always 1024 x 768) every draw, constant and vertex stays what it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "platform/keys.h"
#include "support/game_fixture.h"
#include "support/send_input.h"

namespace {

struct Fingerprint {
  uint64_t value = 1469598103934665603ull;  // FNV-1a
  void add(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
  template <typename T>
  void add(const T& plain) {
    add(&plain, sizeof plain);
  }
};

// Pipelines and textures by the order they first appear, not by their addresses.
template <typename T>
int orderOf(std::map<const T*, int>& seen, const T* object) {
  if (!object) return -1;
  return seen.emplace(object, static_cast<int>(seen.size())).first->second;
}

uint64_t lastFrameFingerprint() {
  Fingerprint print;
  std::map<const platform::Pipeline*, int> pipelines;
  std::map<const platform::Texture*, int> textures;
  for (const platform::headless::DrawRecord& draw : platform::headless::recorder().lastFrame) {
    print.add(orderOf(pipelines, draw.pipeline));
    print.add(draw.start);
    print.add(draw.indexCount);
    print.add(draw.instanceCount);
    print.add(draw.depthTest);
    print.add(draw.blending);
    print.add(draw.depthCompare);
    for (const platform::Texture* texture : draw.textures) print.add(orderOf(textures, texture));
    print.add(draw.vertexConstants, sizeof draw.vertexConstants);
    print.add(draw.fragmentConstants, sizeof draw.fragmentConstants);
    for (int slot = 0; slot < draw.vertexBufferCount; ++slot) {
      const platform::VertexBuffer& buffer = *draw.vertexBuffers[slot];
      print.add(buffer.data(), static_cast<size_t>(buffer.count()) * buffer.stride());
    }
    if (draw.indexBuffer) print.add(draw.indexBuffer->data(), draw.indexBuffer->count() * 4ull);
  }
  return print.value;
}

}  // namespace

using FrameDrawsTest = GameTest;

TEST_F(FrameDrawsTest, TheLogicalFrameDrawsWhatItDrewBefore) {
  frame();
  EXPECT_EQ(lastFrameFingerprint(), 17095341880563947226ull) << "the first frame";
  keyDown(*game, platform::key::W);
  for (int i = 0; i < 30; ++i) frame();
  keyUp(*game, platform::key::W);
  mousePress(*game, 0);  // a pizza
  frame();
  EXPECT_EQ(lastFrameFingerprint(), 17733677068740922971ull) << "moved, a pizza placed, the ants on their way";
  keyDown(*game, platform::key::F2);
  keyDown(*game, platform::key::F3);
  frame();
  EXPECT_EQ(lastFrameFingerprint(), 4592805845582479325ull) << "the scent map and the statistics";
}
