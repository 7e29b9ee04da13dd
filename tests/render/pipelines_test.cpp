#include "render/pipelines.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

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

// A folder with the four containers of the game, some taken away and some spoilt (an empty file
// is no container), in which the pipelines are created: the report names the file the game must
// name. Both files of a pipeline are opened before either of its programs is created.
struct ProgramFiles {
  const char* missing[2];
  const char* spoilt;
  const char* reported;
};

class PipelineFilesTest : public testing::TestWithParam<ProgramFiles> {};

TEST_P(PipelineFilesTest, ReportsTheFileOfTheFirstFailingStep) {
  const ProgramFiles& files = GetParam();
  char pattern[] = "/tmp/tavrelle_pipeline_files_XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  for (const char* name : {"shader.vert", "shader.frag", "shader2.vert", "shader2.frag"}) {
    bool missing = false;
    for (const char* m : files.missing) missing = missing || (m && std::strcmp(m, name) == 0);
    if (missing) continue;
    if (files.spoilt && std::strcmp(files.spoilt, name) == 0)
      std::ofstream(dir / name, std::ios::binary);
    else
      fs::copy_file(fs::absolute(name), dir / name);
  }
  const std::string report = std::string("Could not open file ") + files.reported + "\\.";
  EXPECT_EXIT(
      {
        fs::current_path(dir);
        RenderPipelines pipelines;
        createPipelines(pipelines);
      },
      testing::ExitedWithCode(1), report);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    OpenBothThenCreate, PipelineFilesTest,
    testing::Values(ProgramFiles{{"shader.frag", nullptr}, "shader.vert", "shader.frag"},
                    ProgramFiles{{nullptr, nullptr}, "shader.vert", "shader.vert"},
                    ProgramFiles{{"shader.vert", "shader.frag"}, nullptr, "shader.vert"},
                    ProgramFiles{{"shader2.frag", nullptr}, "shader2.vert", "shader2.frag"},
                    ProgramFiles{{nullptr, nullptr}, "shader2.vert", "shader2.vert"},
                    ProgramFiles{{"shader.frag", "shader2.vert"}, "shader2.frag", "shader.frag"}));
