#include "render/pipelines.h"

#include <gtest/gtest.h>

namespace {

void expectElement(const platform::VertexStructure& structure, int i, const char* name, platform::VertexData data,
                   int offset) {
  ASSERT_LT(i, structure.count);
  EXPECT_STREQ(structure.elements[i].name, name);
  EXPECT_EQ(structure.elements[i].data, data);
  EXPECT_EQ(structure.offsetOf(i), offset);
}

}  // namespace

TEST(AntInstanceStructure, IsMThenNThenTintInOneRecordOfTheDrawingsSize) {
  const platform::VertexStructure instance = makeAntInstanceStructure();
  ASSERT_EQ(instance.count, 3);
  expectElement(instance, 0, "M", platform::VertexData::Float4x4, 0);
  expectElement(instance, 1, "N", platform::VertexData::Float4x4, 64);
  expectElement(instance, 2, "tint", platform::VertexData::Float4, 128);
  EXPECT_EQ(instance.byteSize(), 144);
  EXPECT_EQ(instance.byteSize(), kAntInstanceFloats * static_cast<int>(sizeof(float)));
}

TEST(AntInstanceStructure, IsTheAntPipelinesSecondSlot) {
  RenderPipelines pipelines;
  createPipelines(pipelines);  // the run folder's containers
  const platform::Pipeline& ant = *pipelines.ant.pipeline;
  ASSERT_EQ(ant.inputLayoutCount, 2);
  const platform::VertexStructure instance = makeAntInstanceStructure();
  ASSERT_EQ(ant.inputLayout[1].count, instance.count);
  for (int i = 0; i < instance.count; ++i) {
    expectElement(ant.inputLayout[1], i, instance.elements[i].name, instance.elements[i].data, instance.offsetOf(i));
  }
  releasePipelines(pipelines);
}
