#include "platform/fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace platform {

void fatalError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::fflush(stdout);
  std::_Exit(1);  // nothing is released on the way out, as on a normal exit
}

void fatalCouldNotOpen(const char* path) { fatalError("Could not open file %s.", path); }

}  // namespace platform
