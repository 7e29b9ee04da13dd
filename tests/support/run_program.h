#pragma once
// A program of this build run as a process of its own, as a player would start it: in a run
// folder, its standard output dropped, its standard error kept.
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
  int exitCode = -1;   // 128 + the signal's number when a signal ended it; -1 when it overran
  std::string errors;  // what it wrote to standard error
  long peakKilobytes = 0;  // its largest resident size
};

// `command` starts with the program's path; `environment` is added to the test's own. A
// program still running after `limit` is killed.
ProgramRun runProgram(const std::filesystem::path& folder, const std::vector<std::string>& command,
                      const std::vector<std::pair<std::string, std::string>>& environment,
                      std::chrono::seconds limit);
