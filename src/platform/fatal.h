#pragma once
// The fatal-error report: the message goes to standard error and the process ends with code 1.
namespace platform {

[[noreturn]] void fatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void fatalCouldNotOpen(const char* path);  // "Could not open file %s."

}  // namespace platform
