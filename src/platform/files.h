#pragma once
#include <cstddef>
#include <cstdint>
#include <climits>
#include <cstdio>
#include <vector>

namespace platform {

// Reads a file by a path relative to the working directory.
class FileReader {
 public:
  FileReader() = default;
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  bool open(const char* path);             // false when the file cannot be opened
  size_t size() const { return size_; }
  size_t read(void* buffer, size_t count);  // bytes actually read
  void close();

 private:
  std::FILE* file_ = nullptr;
  size_t size_ = 0;
};

// The whole file, or false when it cannot be opened or read, or is larger than `maxBytes`.
bool readWholeFile(const char* path, std::vector<uint8_t>& bytes, size_t maxBytes = SIZE_MAX);
// The whole file; a missing file, or one larger than `maxBytes`, ends the program with "Could not
// open file %s.".
std::vector<uint8_t> readWholeFileOrDie(const char* path, size_t maxBytes = SIZE_MAX);

}  // namespace platform
