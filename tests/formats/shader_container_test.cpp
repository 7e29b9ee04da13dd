/*
 * Checks the reader and writer of a binary shader container against hand-made bytes and against
 * each other. A container is three tables, for attributes, textures and constants, followed by the
 * program, which takes whatever bytes remain. A table is a count byte and then its entries: a
 * zero-terminated name with one byte for an index or unit, or two bytes for a constant's offset
 * and size. The limits tested here follow from those single bytes.
 */
#include "formats/shader_container.h"

#include <gtest/gtest.h>


namespace {

// A failed read is reported but does not stop the test; the container is returned as it is. Its
// program refers into bytes, so a test that looks at the program keeps the bytes in a variable of
// its own.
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

// The block size is the offset plus the size of the last constant in the list, here 64 + 64 = 128.
TEST(ShaderContainer, TablesAndBlockSizeFromTheLastListedConstant) {
  formats::ShaderContainerContents layout;
  layout.attributes = {{"pos", 0}, {"M_0", 3}, {"M_1", 4}};
  layout.textures = {{"tex", 2}};
  layout.constants = {{"P", 0, 64}, {"M", 64, 64}};
  layout.program = "GLSL";
  const auto bytes = formats::writeShaderContainer(layout);
  const formats::ShaderContainer c = read(bytes);
  EXPECT_EQ(c.attributes.at("pos"), 0);
  EXPECT_EQ(c.attributes.at("M_1"), 4);
  EXPECT_EQ(c.textures.at("tex"), 2);
  EXPECT_EQ(c.constants.at("M").offset, 64);
  EXPECT_EQ(c.constants.at("M").size, 64);
  EXPECT_EQ(c.constantBlockSize, 128);
  EXPECT_EQ(std::string(c.program.begin(), c.program.end()), "GLSL");
}

// The table is keyed by name, so two entries of the same name leave one, and the second index, 5,
// replaces 1.
TEST(ShaderContainer, RepeatedAttributeNameKeepsTheLaterIndex) {
  formats::ShaderContainerContents layout;
  layout.attributes = {{"pos", 1}, {"pos", 5}};
  const formats::ShaderContainer c = read(formats::writeShaderContainer(layout));
  EXPECT_EQ(c.attributes.size(), 1u);
  EXPECT_EQ(c.attributes.at("pos"), 5);
}

TEST(ShaderContainer, NameOf254CharactersIsTheLongestAccepted) {
  formats::ShaderContainerContents layout;
  layout.attributes = {{std::string(254, 'a'), 7}};
  std::vector<uint8_t> bytes = formats::writeShaderContainer(layout);
  EXPECT_EQ(read(bytes).attributes.at(std::string(254, 'a')), 7);

  // Position 1 is just after the attribute count, so the name grows to 255 characters while its
  // terminator and index stay intact. The length alone is what the reader turns down.
  bytes.insert(bytes.begin() + 1, 'a');  // the writer refuses a 255th character: added by hand
  formats::ShaderContainer c;
  EXPECT_FALSE(formats::readShaderContainer(bytes, c));
}

TEST(ShaderContainer, MalformedContainersAreRejected) {
  formats::ShaderContainerContents good;
  good.attributes = {{"pos", 0}};
  good.textures = {{"tex", 0}};
  good.constants = {{"P", 0, 64}};
  good.program = "void main() {}";
  const std::vector<uint8_t> full = formats::writeShaderContainer(good);
  // The tables take 17 bytes here: 6 for the attribute, 6 for the texture and 5 for the constant,
  // counts included.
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
  // Stops before headerEnd, because a cut exactly there leaves complete tables and an empty
  // program, which is a valid container.
  for (size_t cut = 0; cut < headerEnd; ++cut)
    cases.push_back({"cut inside the tables", std::vector<uint8_t>(full.begin(), full.begin() + cut)});
  for (const Case& c : cases) {
    formats::ShaderContainer container;
    // The byte count in the message tells the cuts apart, as they share one description.
    EXPECT_FALSE(formats::readShaderContainer(c.bytes, container)) << c.what << " (" << c.bytes.size() << " bytes)";
  }
}

// What the writer stores, the reader gives back, for the limits of every table.
TEST(ShaderContainer, WriterAndReaderRoundTrip) {
  std::vector<formats::ShaderContainerContents::Slot> fullTable;
  // 255 entries are as many as a count byte can state. The indices run down from 255 to 1, so an
  // index mixed up with the entry's position would be noticed.
  for (int i = 0; i < 255; ++i) fullTable.push_back({"a" + std::to_string(i), 255 - i});
  struct Case {
    const char* what;
    formats::ShaderContainerContents contents;
  };
  const Case cases[] = {
      {"nothing at all", {}},
      {"the game's mesh layout",
       {{{"pos", 0}, {"tex", 1}, {"nor", 2}, {"M_0", 3}, {"M_1", 4}, {"M_2", 5}, {"M_3", 6}},
        {{"tex", 0}},
        {{"P", 0, 64}, {"V", 64, 64}, {"lightPos", 128, 12}},
        "#version 300 es\nvoid main() {}\n"}},
      {"byte limits", {{{std::string(254, 'n'), 255}}, {{"t", 0}}, {{"K", 255, 255}}, std::string("\0\xff\0", 3)}},
      {"255 entries in each table", {fullTable, fullTable, {}, "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> bytes = formats::writeShaderContainer(c.contents);
    // The writer signals refusal with an empty result. Even a container with nothing in it has its
    // three count bytes.
    ASSERT_FALSE(bytes.empty());
    const formats::ShaderContainer got = read(bytes);
    ASSERT_EQ(got.attributes.size(), c.contents.attributes.size());
    for (const auto& [name, index] : c.contents.attributes) EXPECT_EQ(got.attributes.at(name), index) << name;
    ASSERT_EQ(got.textures.size(), c.contents.textures.size());
    for (const auto& [name, unit] : c.contents.textures) EXPECT_EQ(got.textures.at(name), unit) << name;
    ASSERT_EQ(got.constants.size(), c.contents.constants.size());
    for (const auto& [name, offset, size] : c.contents.constants) {
      EXPECT_EQ(got.constants.at(name).offset, offset) << name;
      EXPECT_EQ(got.constants.at(name).size, size) << name;
    }
    // The sum may exceed a byte although its parts may not: offset 255 and size 255 give a block
    // of 510.
    EXPECT_EQ(got.constantBlockSize,
              c.contents.constants.empty() ? 0 : c.contents.constants.back().offset + c.contents.constants.back().size);
    // Built from the iterators and not from a C string, so the zero bytes in the "byte limits"
    // program are compared too.
    EXPECT_EQ(std::string(got.program.begin(), got.program.end()), c.contents.program);
  }
}

// Each case breaks one rule and leaves the rest valid. A zero byte inside a name would end the
// name early for the reader, and 256 would wrap to 0 in a single byte.
TEST(ShaderContainer, WriterRefusesWhatTheBytesCannotHold) {
  formats::ShaderContainerContents tooMany;
  for (int i = 0; i < 256; ++i) tooMany.constants.push_back({"k" + std::to_string(i), 0, 4});
  struct Case {
    const char* what;
    formats::ShaderContainerContents contents;
  };
  const Case cases[] = {
      {"256 constants", tooMany},
      {"a name of 255 characters", {{{std::string(255, 'n'), 0}}, {}, {}, ""}},
      {"a zero byte inside a name", {{}, {{std::string("t\0x", 3), 0}}, {}, ""}},
      {"index past a byte", {{{"pos", 256}}, {}, {}, ""}},
      {"negative unit", {{}, {{"tex", -1}}, {}, ""}},
      {"offset past a byte", {{}, {}, {{"P", 256, 4}}, ""}},
      {"size past a byte", {{}, {}, {{"P", 0, 256}}, ""}},
  };
  for (const Case& c : cases) EXPECT_TRUE(formats::writeShaderContainer(c.contents).empty()) << c.what;
}
