// Writes a shader container from a GLSL ES 3.00 source: the header's tables are read from the
// source's own declarations, then the source follows as the program bytes.
//   layout(location = N) in TYPE name;     -> attribute name -> N (a mat4 gives name_0..name_3)
//   uniform sampler2D name;                -> texture name -> unit, in order of appearance
//   members of the one uniform block       -> constant name -> (std140 offset, size)
// Usage: shaderc <source> <container>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "formats/shader_container.h"

namespace {

struct TypeInfo {
  int size;       // bytes
  int alignment;  // std140 base alignment
  int locations;  // attribute locations taken
};

bool typeInfo(const std::string& type, TypeInfo& info) {
  if (type == "float") info = {4, 4, 1};
  else if (type == "vec2") info = {8, 8, 1};
  else if (type == "vec3") info = {12, 16, 1};
  else if (type == "vec4") info = {16, 16, 1};
  else if (type == "mat4") info = {64, 16, 4};
  else return false;
  return true;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "shaderc: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: shaderc <source> <container>");
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) return fail(std::string("cannot read ") + argv[1]);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string source = buffer.str();

  formats::ShaderContainerContents container;
  const std::regex attribute(R"(layout\s*\(\s*location\s*=\s*(\d+)\s*\)\s*in\s+(\w+)\s+(\w+)\s*;)");
  const std::regex sampler(R"(uniform\s+sampler2D\s+(\w+)\s*;)");
  const std::regex block(R"(uniform\s+\w+\s*\{([^}]*)\})");
  const std::regex member(R"((\w+)\s+(\w+)\s*;)");

  for (std::sregex_iterator it(source.begin(), source.end(), attribute), end; it != end; ++it) {
    const int location = std::stoi((*it)[1]);
    const std::string type = (*it)[2], name = (*it)[3];
    TypeInfo info;
    if (!typeInfo(type, info)) return fail("unsupported attribute type " + type);
    if (info.locations == 1) {
      container.attributes.push_back({name, location});
    } else {
      for (int column = 0; column < info.locations; ++column)
        container.attributes.push_back({name + "_" + std::to_string(column), location + column});
    }
  }
  int unit = 0;
  for (std::sregex_iterator it(source.begin(), source.end(), sampler), end; it != end; ++it)
    container.textures.push_back({(*it)[1], unit++});

  std::smatch blockMatch;
  if (std::regex_search(source, blockMatch, block)) {
    const std::string members = blockMatch[1];
    int offset = 0;
    for (std::sregex_iterator it(members.begin(), members.end(), member), end; it != end; ++it) {
      TypeInfo info;
      if (!typeInfo((*it)[1], info)) return fail("unsupported constant type " + std::string((*it)[1]));
      offset = (offset + info.alignment - 1) / info.alignment * info.alignment;
      if (offset + info.size > 255 + 255) return fail("constant block too large");
      container.constants.push_back({(*it)[2], offset, info.size});
      offset += info.size;
    }
  }
  container.program = source;
  const std::vector<uint8_t> out = formats::writeShaderContainer(container);
  if (out.empty()) return fail("the tables do not fit the container's bytes");

  std::ofstream file(argv[2], std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return file ? 0 : fail(std::string("cannot write ") + argv[2]);
}
