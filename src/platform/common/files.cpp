/*
 * Reads files in binary through a C stream that FileReader owns and closes on destruction or
 * before the next open. Whole-file reads measure first, so the limit is checked before memory is
 * allocated, then demand exactly that many bytes.
 */
#include "platform/files.h"

#include <new>

#include "platform/fatal.h"

namespace platform {

FileReader::~FileReader() { close(); }

bool FileReader::open(const char* path) {
  close();
  file_ = std::fopen(path, "rb");
  if (!file_) return false;
  if (std::fseek(file_, 0, SEEK_END) != 0) {
    close();
    return false;
  }
  const long end = std::ftell(file_);
  if (end < 0 || std::fseek(file_, 0, SEEK_SET) != 0) {  // a folder or a stream, not a file
    close();
    return false;
  }
  size_ = static_cast<size_t>(end);
  return true;
}

size_t FileReader::read(void* buffer, size_t count) {
  return file_ ? std::fread(buffer, 1, count, file_) : 0;
}

void FileReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  size_ = 0;
}

bool readWholeFile(const char* path, std::vector<uint8_t>& bytes, size_t maxBytes) {
  FileReader reader;
  if (!reader.open(path) || reader.size() > maxBytes) return false;
  try {
    bytes.resize(reader.size());
  } catch (const std::bad_alloc&) {  // the file's size is more than the system gives
    return false;
  }
  // A file that shrank since it was measured fails here; `bytes` then keeps its resized length, so
  // callers must go by the result.
  return reader.read(bytes.data(), bytes.size()) == bytes.size();
}

std::vector<uint8_t> readWholeFileOrDie(const char* path, size_t maxBytes) {
  std::vector<uint8_t> bytes;
  if (!readWholeFile(path, bytes, maxBytes)) fatalCouldNotOpen(path);
  return bytes;
}

}  // namespace platform
