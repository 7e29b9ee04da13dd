#pragma once
// What the unit tests take from POSIX that Windows' C runtime lacks, for their Windows build
// (cmake/windows.cmake includes this before every test file): a fresh folder made from a
// pattern ending in XXXXXX, with "/tmp/" standing for Windows' folder of temporary files, and
// setting and unsetting an environment variable.
#include <direct.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

inline char* mkdtemp(char* pattern) {
  const size_t length = std::strlen(pattern);
  if (length < 6 || std::strcmp(pattern + length - 6, "XXXXXX") != 0) return nullptr;
  static std::string made[64];
  static int next = 0;
  std::string base(pattern, length - 6);
  if (base.rfind("/tmp/", 0) == 0) base = (std::filesystem::temp_directory_path() / base.substr(5)).generic_string();
  static std::mt19937 random(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = base;
    for (int i = 0; i < 6; ++i) name += "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
    if (_mkdir(name.c_str()) == 0) {
      // The caller's buffer holds only the pattern's length: the name made is returned from here.
      std::string& kept = made[next++ % 64];
      kept = name;
      if (kept.size() <= length) std::strcpy(pattern, kept.c_str());
      return kept.data();
    }
  }
  return nullptr;
}

inline int setenv(const char* name, const char* value, int overwrite) {
  if (!overwrite && std::getenv(name)) return 0;
  return _putenv_s(name, value) == 0 ? 0 : -1;
}

inline int unsetenv(const char* name) { return _putenv_s(name, "") == 0 ? 0 : -1; }
