/*
 * Reads in binary mode through a string stream, so zero bytes survive.
 */
#include "support/read_file.h"

#include <fstream>
#include <sstream>

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
