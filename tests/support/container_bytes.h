/*
 * Serialises three tables and a program text into one byte vector, in the order attributes,
 * textures, constants, program. Each table starts with its entry count, and the program takes the
 * remaining bytes with no length or terminator.
 */
#pragma once
// Builds shader container bytes by hand, for tests of the reader and the pipelines.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ContainerBytes {
  std::vector<std::pair<std::string, int>> attributes;
  std::vector<std::pair<std::string, int>> textures;
  struct Constant {
    std::string name;
    int offset, size;
  };
  std::vector<Constant> constants;
  std::string program = "void main() {}";

  std::vector<uint8_t> bytes() const {
    std::vector<uint8_t> out;
    // Names end in a zero byte: one attribute {"uv", 1} gives 1, 'u', 'v', 0, 1.
    auto name = [&](const std::string& s) {
      out.insert(out.end(), s.begin(), s.end());
      out.push_back(0);
    };
    out.push_back(static_cast<uint8_t>(attributes.size()));
    for (auto& [n, i] : attributes) {
      name(n);
      out.push_back(static_cast<uint8_t>(i));
    }
    out.push_back(static_cast<uint8_t>(textures.size()));
    for (auto& [n, u] : textures) {
      name(n);
      out.push_back(static_cast<uint8_t>(u));
    }
    out.push_back(static_cast<uint8_t>(constants.size()));
    for (auto& c : constants) {
      name(c.name);
      // Each number gets a single byte, so only 0 to 255 survive: 300 would be stored as 44.
      out.push_back(static_cast<uint8_t>(c.offset));
      out.push_back(static_cast<uint8_t>(c.size));
    }
    out.insert(out.end(), program.begin(), program.end());
    return out;
  }
};
