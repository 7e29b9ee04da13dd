#pragma once
// A whole file as bytes in a string; empty when it cannot be read.
#include <filesystem>
#include <string>

std::string readFile(const std::filesystem::path& path);
