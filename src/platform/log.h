#pragma once
// The game's log: one printf-style line per call, a line end added, flushed at once.
namespace platform {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests may take the lines instead of standard output; pass nullptr to restore it.
using LogSink = void (*)(void* user, const char* line);
void setLogSink(LogSink sink, void* user);

}  // namespace platform
