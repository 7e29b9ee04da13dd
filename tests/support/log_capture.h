#pragma once
// Collects the game's log lines for a test's lifetime instead of printing them.
#include <string>
#include <vector>

#include "platform/log.h"

class LogCapture {
 public:
  LogCapture() { platform::setLogSink(&LogCapture::take, this); }
  ~LogCapture() { platform::setLogSink(nullptr, nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  static void take(void* self, const char* line) { static_cast<LogCapture*>(self)->lines_.push_back(line); }
  std::vector<std::string> lines_;
};
