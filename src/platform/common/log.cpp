/*
 * Formats a message into a fixed buffer, cutting it at 1023 characters, then passes it to the sink
 * if one is set, else to stdout.
 */
#include "platform/log.h"

#include <cstdarg>
#include <cstdio>

namespace platform {
namespace {
LogSink gSink = nullptr;
void* gSinkUser = nullptr;
}  // namespace

void setLogSink(LogSink sink, void* user) {
  gSink = sink;
  gSinkUser = user;
}

void log(const char* format, ...) {
  char line[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (gSink) {
    gSink(gSinkUser, line);
    return;
  }
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace platform
