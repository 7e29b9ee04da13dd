#include "formats/shader_container.h"

#include <gtest/gtest.h>

#include "support/container_bytes.h"

namespace {

formats::ShaderContainer read(const std::vector<uint8_t>& bytes) {
  formats::ShaderContainer container;
  EXPECT_TRUE(formats::readShaderContainer(bytes, container));
  return container;
}

}  // namespace

TEST(ShaderContainer, ThreeZeroCountsLeaveEmptyTablesAndTheWholeRestAsProgram) {
  const std::vector<uint8_t> bytes = {0, 0, 0, 'a', 'b', 'c'};
  const formats::ShaderContainer c = read(bytes);
  EXPECT_TRUE(c.attributes.empty());
  EXPECT_TRUE(c.textures.empty());
  EXPECT_TRUE(c.constants.empty());
  EXPECT_EQ(c.constantBlockSize, 0);
  ASSERT_EQ(c.program.size(), 3u);
  EXPECT_EQ(c.program.data(), bytes.data() + 3);  // refers into the caller's buffer
}

TEST(ShaderContainer, TablesAndBlockSizeFromTheLastListedConstant) {
  ContainerBytes layout;
  layout.attributes = {{"pos", 0}, {"M_0", 3}, {"M_1", 4}};
  layout.textures = {{"tex", 2}};
  layout.constants = {{"P", 0, 64}, {"M", 64, 64}};
  layout.program = "GLSL";
  const auto bytes = layout.bytes();
  const formats::ShaderContainer c = read(bytes);
  EXPECT_EQ(c.attributes.at("pos"), 0);
  EXPECT_EQ(c.attributes.at("M_1"), 4);
  EXPECT_EQ(c.textures.at("tex"), 2);
  EXPECT_EQ(c.constants.at("M").offset, 64);
  EXPECT_EQ(c.constants.at("M").size, 64);
  EXPECT_EQ(c.constantBlockSize, 128);
  EXPECT_EQ(std::string(c.program.begin(), c.program.end()), "GLSL");
}

TEST(ShaderContainer, RepeatedAttributeNameKeepsTheLaterIndex) {
  ContainerBytes layout;
  layout.attributes = {{"pos", 1}, {"pos", 5}};
  const formats::ShaderContainer c = read(layout.bytes());
  EXPECT_EQ(c.attributes.size(), 1u);
  EXPECT_EQ(c.attributes.at("pos"), 5);
}

TEST(ShaderContainer, NameOf254CharactersIsTheLongestAccepted) {
  ContainerBytes layout;
  layout.attributes = {{std::string(254, 'a'), 7}};
  EXPECT_EQ(read(layout.bytes()).attributes.at(std::string(254, 'a')), 7);

  layout.attributes = {{std::string(255, 'a'), 7}};
  formats::ShaderContainer c;
  EXPECT_FALSE(formats::readShaderContainer(layout.bytes(), c));
}

TEST(ShaderContainer, MalformedContainersAreRejected) {
  ContainerBytes good;
  good.attributes = {{"pos", 0}};
  good.textures = {{"tex", 0}};
  good.constants = {{"P", 0, 64}};
  const std::vector<uint8_t> full = good.bytes();
  const size_t headerEnd = full.size() - good.program.size();

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"attribute count larger than the entries", {3, 'p', 0, 1}},
      {"name without terminator", {1, 'p', 'o', 's'}},
      {"missing index after name", {1, 'p', 0}},
      {"missing texture count", {0}},
      {"missing constant size", {0, 0, 1, 'P', 0, 0}},
  };
  for (size_t cut = 0; cut < headerEnd; ++cut)
    cases.push_back({"cut inside the tables", std::vector<uint8_t>(full.begin(), full.begin() + cut)});
  for (const Case& c : cases) {
    formats::ShaderContainer container;
    EXPECT_FALSE(formats::readShaderContainer(c.bytes, container)) << c.what << " (" << c.bytes.size() << " bytes)";
  }
}
