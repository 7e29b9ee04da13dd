#include "render/pipelines.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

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

// What each pipeline must hold: its structures element by element, laid out as the game fills
// its buffers, fed by exactly the attributes its vertex program reads (the device feeds an
// attribute only from an element of its name, a matrix from name_0 .. name_3, and leaves an
// unfed one reading zeros), and the constants and texture unit the game sets.
struct Element {
  const char* name;
  platform::VertexData data;
  int offset;
};

void expectStructure(const platform::VertexStructure& structure, std::initializer_list<Element> elements, int bytes) {
  ASSERT_EQ(structure.count, static_cast<int>(elements.size()));
  int i = 0;
  for (const Element& e : elements) expectElement(structure, i++, e.name, e.data, e.offset);
  EXPECT_EQ(structure.byteSize(), bytes);
}

// Every attribute of the vertex program is fed by one element, and every element feeds one.
void expectFedAttributes(const platform::Pipeline& pipeline) {
  std::map<std::string, int> fed;
  for (const auto& [attribute, location] : pipeline.vertexShader->container.attributes) fed[attribute] = 0;
  for (int slot = 0; slot < pipeline.inputLayoutCount; ++slot) {
    const platform::VertexStructure& structure = pipeline.inputLayout[slot];
    for (int e = 0; e < structure.count; ++e) {
      const platform::VertexElement& element = structure.elements[e];
      std::vector<std::string> names = {element.name};
      if (element.data == platform::VertexData::Float4x4) {
        names.clear();
        for (int column = 0; column < 4; ++column) names.push_back(std::string(element.name) + "_" + std::to_string(column));
      }
      for (const std::string& name : names) {
        auto found = fed.find(name);
        if (found == fed.end()) ADD_FAILURE() << "slot " << slot << " element " << name << " feeds nothing";
        else ++found->second;
      }
    }
  }
  for (const auto& [attribute, count] : fed) EXPECT_EQ(count, 1) << attribute;
}

void expectMatrix(const platform::ConstantLocation& location, const char* name) {
  EXPECT_EQ(location.size[static_cast<int>(platform::Stage::Vertex)], 64) << name << " in the vertex program";
}

using platform::VertexData;

TEST(RenderPipelines, EachHoldsItsStructuresAndFeedsEveryAttributeOfItsProgram) {
  RenderPipelines pipelines;
  createPipelines(pipelines);  // the run folder's containers
  createCloudPipeline(pipelines);
  const std::initializer_list<Element> meshVertex = {
      {"pos", VertexData::Float3, 0}, {"tex", VertexData::Float2, 12}, {"nor", VertexData::Float3, 20}};

  const platform::Pipeline& ant = *pipelines.ant.pipeline;
  ASSERT_EQ(ant.inputLayoutCount, 2);
  expectStructure(ant.inputLayout[0], meshVertex, 32);
  expectStructure(ant.inputLayout[1],
                  {{"M", VertexData::Float4x4, 0}, {"N", VertexData::Float4x4, 64}, {"tint", VertexData::Float4, 128}},
                  kAntInstanceFloats * 4);
  expectMatrix(pipelines.ant.P, "P");
  expectMatrix(pipelines.ant.V, "V");
  EXPECT_GE(pipelines.ant.tex, 0);

  const platform::Pipeline& mesh = *pipelines.mesh.pipeline;
  ASSERT_EQ(mesh.inputLayoutCount, 1);
  expectStructure(mesh.inputLayout[0], meshVertex, 32);
  expectStructure(pipelines.meshVertexStructure, meshVertex, 32);  // the kitchen's buffers are made from it
  expectMatrix(pipelines.mesh.P, "P");
  expectMatrix(pipelines.mesh.V, "V");
  expectMatrix(pipelines.mesh.M, "M");
  EXPECT_GE(pipelines.mesh.tex, 0);

  const platform::Pipeline& cloud = *pipelines.cloud.pipeline;
  ASSERT_EQ(cloud.inputLayoutCount, 2);
  expectStructure(cloud.inputLayout[0], {{"pos", VertexData::Float3, 0}, {"shade", VertexData::Float1, 12}}, 16);
  expectStructure(cloud.inputLayout[1], {{"centre", VertexData::Float3, 0}, {"tint", VertexData::Float4, 12}},
                  kCloudInstanceFloats * 4);
  expectMatrix(pipelines.cloud.P, "P");
  expectMatrix(pipelines.cloud.V, "V");

  for (const platform::Pipeline* pipeline : {&ant, &mesh, &cloud}) {
    SCOPED_TRACE(pipeline == &ant ? "ant" : pipeline == &mesh ? "mesh" : "cloud");
    EXPECT_EQ(pipeline->vertexShader->kind, platform::ShaderKind::Vertex);
    EXPECT_EQ(pipeline->fragmentShader->kind, platform::ShaderKind::Fragment);
    expectFedAttributes(*pipeline);
  }
  releasePipelines(pipelines);
  EXPECT_EQ(pipelines.cloud.pipeline, nullptr);
}

// A folder with the game's containers, some taken away and some spoilt (an empty file is no
// container), in which the pipelines are created (the cloud's alone, as when it first shows): the
// report names the file the game must name. Both files of a pipeline are opened before either of
// its programs is created.
struct ProgramFiles {
  const char* missing[2];
  const char* spoilt;
  const char* reported;
  bool cloud = false;
};

class PipelineFilesTest : public testing::TestWithParam<ProgramFiles> {};

TEST_P(PipelineFilesTest, ReportsTheFileOfTheFirstFailingStep) {
  const ProgramFiles& files = GetParam();
  char pattern[] = "/tmp/tavrelle_pipeline_files_XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  for (const char* name :
       {"shader.vert", "shader.frag", "shader2.vert", "shader2.frag", "scent-cloud.vert", "scent-cloud.frag"}) {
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
        if (files.cloud) createCloudPipeline(pipelines);
        else createPipelines(pipelines);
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
INSTANTIATE_TEST_SUITE_P(
    CloudOpensBothThenCreates, PipelineFilesTest,
    testing::Values(ProgramFiles{{"scent-cloud.frag", nullptr}, "scent-cloud.vert", "scent-cloud.frag", true},
                    ProgramFiles{{nullptr, nullptr}, "scent-cloud.vert", "scent-cloud.vert", true},
                    ProgramFiles{{nullptr, nullptr}, "scent-cloud.frag", "scent-cloud.frag", true},
                    ProgramFiles{{"scent-cloud.vert", "scent-cloud.frag"}, nullptr, "scent-cloud.vert", true}));
