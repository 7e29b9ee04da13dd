// The shared half of the graphics layer: constant lookups, blocks and their upload.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "formats/shader_container.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"

namespace {

// A shader with the container bytes it refers to; both go with the test.
struct Program {
  // The order of the members matters. They are destroyed last to first, so the shader goes while
  // the bytes it refers to still exist. Returning a Program by value is fine too, because a moved
  // vector hands over its heap buffer and the addresses stay the same.
  std::vector<uint8_t> bytes;
  std::unique_ptr<platform::Shader> owner;
  // A plain copy of the owner's pointer, to be assigned to a pipeline. The Program must therefore
  // outlive the pipeline's use of it.
  platform::Shader* shader = nullptr;
};

Program makeShader(const formats::ShaderContainerContents& layout, platform::ShaderKind kind) {
  Program p;
  // The bytes are put in their final place before the shader is made from them. Built from a
  // temporary, the shader would refer to memory that is gone after the call.
  p.bytes = formats::writeShaderContainer(layout);
  p.owner.reset(platform::createShader(p.bytes, kind, "test.container"));
  p.shader = p.owner.get();
  return p;
}

}  // namespace

TEST(Pipeline, ConstantBuffersAreRoundedUpTo16AndOnlyForStagesWithConstants) {
  struct Case {
    int offset, size, expected;
  };
  // The expected size is the end of the constant, offset plus size, rounded up to a multiple of
  // 16: 0 + 17 = 17 gives 32, and 255 + 255 = 510 gives 512. An end already on a multiple, such as
  // 64 + 64 = 128, gets nothing added.
  for (const Case c : {Case{0, 12, 16}, Case{0, 16, 16}, Case{0, 17, 32}, Case{64, 64, 128}, Case{255, 255, 512}}) {
    formats::ShaderContainerContents vert;
    vert.constants = {{"K", c.offset, c.size}};
    Program v = makeShader(vert, platform::ShaderKind::Vertex);
    Program f = makeShader(formats::ShaderContainerContents{}, platform::ShaderKind::Fragment);
    platform::Pipeline pipeline;
    pipeline.vertexShader = v.shader;
    pipeline.fragmentShader = f.shader;
    pipeline.compile();
    EXPECT_EQ(pipeline.constantBufferSize[0], c.expected) << c.offset << "+" << c.size;
    EXPECT_EQ(pipeline.constantBufferSize[1], 0) << "a stage without constants gets no buffer";
  }
}

TEST(Pipeline, ConstantOnlyInTheFragmentStageIsWrittenOnlyThere) {
  formats::ShaderContainerContents vert, frag;
  vert.constants = {{"P", 0, 64}};
  // K starts at 16, behind the 16 bytes of lightPos, so a write that ignored the offset would show
  // up.
  frag.constants = {{"lightPos", 0, 16}, {"K", 16, 64}};
  Program v = makeShader(vert, platform::ShaderKind::Vertex);
  Program f = makeShader(frag, platform::ShaderKind::Fragment);
  platform::Pipeline pipeline;
  pipeline.vertexShader = v.shader;
  pipeline.fragmentShader = f.shader;
  pipeline.compile();

  const platform::ConstantLocation k = platform::getConstantLocation(pipeline, "K");
  // A stage that lacks the constant reports size 0. The offset cannot tell the two apart, since 0
  // is also a valid place for a constant.
  EXPECT_EQ(k.size[0], 0);
  EXPECT_EQ(k.offset[0], 0);
  EXPECT_EQ(k.offset[1], 16);
  EXPECT_EQ(k.size[1], 64);
  const platform::ConstantLocation missing = platform::getConstantLocation(pipeline, "nothing");
  for (int stage = 0; stage < platform::kStageCount; ++stage) EXPECT_EQ(missing.size[stage], 0);

  // The block belongs to the platform layer and not to this pipeline, so it may hold values from
  // earlier use. Cleared first, any byte found set after setMatrix must come from that call.
  std::memset(platform::constantBlock(platform::Stage::Vertex), 0, 256);
  float m[16];
  // Sixteen different values, 1 to 16, make a wrong order visible. For example m[1] = 2 has to
  // turn up as written[4].
  for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i + 1);
  platform::setMatrix(k, m);

  const uint8_t* vertexBlock = platform::constantBlock(platform::Stage::Vertex);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(vertexBlock[i], 0) << "vertex block untouched at byte " << i;
  float written[16];
  // The 16 added here is K's offset in the fragment stage, as looked up above.
  std::memcpy(written, platform::constantBlock(platform::Stage::Fragment) + 16, sizeof written);
  // Transposed: destination float 4i + j holds source float i + 4j.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(written[4 * i + j], m[i + 4 * j]);
}

TEST(Pipeline, ConstantsOfTheCurrentPipelineAreUploadedBeforeEveryDraw) {
  formats::ShaderContainerContents vert;
  vert.constants = {{"P", 0, 64}};
  Program v = makeShader(vert, platform::ShaderKind::Vertex);
  Program f = makeShader(formats::ShaderContainerContents{}, platform::ShaderKind::Fragment);
  platform::Pipeline pipeline;
  pipeline.vertexShader = v.shader;
  pipeline.fragmentShader = f.shader;
  pipeline.inputLayout[0].add("pos", platform::VertexData::Float3);
  pipeline.inputLayoutCount = 1;
  pipeline.compile();

  // The recorder is shared by the tests of the process. Without the reset, draws of earlier tests
  // would count towards the two expected below.
  platform::headless::resetRecording();
  platform::IndexBuffer indices(6);
  platform::setPipeline(&pipeline);
  platform::setIndexBuffer(indices);
  const platform::ConstantLocation p = platform::getConstantLocation(pipeline, "P");
  // Only element 0 is set, the rest are zero. It lies on the diagonal, so transposing leaves it in
  // place and the first four bytes of the block are enough to recognise each matrix.
  float first[16] = {1}, second[16] = {2};
  platform::setMatrix(p, first);
  platform::drawIndexedVertices();
  platform::setMatrix(p, second);
  platform::drawIndexedVertices();

  const auto& draws = platform::headless::recorder().draws;
  ASSERT_EQ(draws.size(), 2u);
  float seen[2];
  // Each recorded draw carries its own constants. Had the first draw only pointed at the live
  // block, it would show 2 here, the value written after it.
  std::memcpy(&seen[0], draws[0].vertexConstants, 4);
  std::memcpy(&seen[1], draws[1].vertexConstants, 4);
  EXPECT_EQ(seen[0], 1.0f);
  EXPECT_EQ(seen[1], 2.0f);
  EXPECT_EQ(draws[0].indexCount, 6);
}

TEST(Pipeline, TextureUnitLooksInTheVertexProgramFirstThenTheFragment) {
  formats::ShaderContainerContents vert, frag, none;
  // Both stages name "tex" with different units, 3 and 1, so the result shows which stage was
  // asked first. "other" exists in the fragment stage alone and tests the fallback.
  vert.textures = {{"tex", 3}};
  frag.textures = {{"tex", 1}, {"other", 2}};
  Program v = makeShader(vert, platform::ShaderKind::Vertex);
  Program f = makeShader(frag, platform::ShaderKind::Fragment);
  Program n = makeShader(none, platform::ShaderKind::Vertex);
  platform::Pipeline both;
  both.vertexShader = v.shader;
  both.fragmentShader = f.shader;
  EXPECT_EQ(platform::getTextureUnit(both, "tex"), 3);
  EXPECT_EQ(platform::getTextureUnit(both, "other"), 2);

  platform::Pipeline neither;
  neither.vertexShader = n.shader;
  // The same shader fills both slots, which suffices as only its empty texture list is looked at.
  // The pipelines of this test are not compiled, since the lookup works from the shaders alone.
  neither.fragmentShader = n.shader;
  EXPECT_EQ(platform::getTextureUnit(neither, "tex"), -1);
}

TEST(PipelineDeathTest, MalformedContainerEndsTheProgramLikeAMissingFile) {
  const std::vector<uint8_t> bytes = {2, 'p', 'o', 's', 0, 0};  // promises two attributes, has one
  // The call runs in a child process, so its exit does not end the test run. Both the exit code
  // and the text on the error stream are compared.
  EXPECT_EXIT(platform::createShader(bytes, platform::ShaderKind::Vertex, "shader.vert"),
              testing::ExitedWithCode(1), "Could not open file shader.vert\\.");
}

TEST(VertexStructure, ElementsFollowEachOtherWithoutPadding) {
  platform::VertexStructure instance;
  instance.add("M", platform::VertexData::Float4x4);
  instance.add("N", platform::VertexData::Float4x4);
  instance.add("tint", platform::VertexData::Float4);
  // 64 + 64 + 16 = 144 bytes, and the third element starts behind the two matrices at 128.
  EXPECT_EQ(instance.byteSize(), 144);
  EXPECT_EQ(instance.offsetOf(2), 128);
}
