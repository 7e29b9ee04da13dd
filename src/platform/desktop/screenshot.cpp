// Screenshots: the request and the read on the main thread, the PNG encoding and the file on a
// worker of its own, so a frame never waits for the disk.
#include "platform/screenshot.h"

#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC  // tools that link the platform bring their own copy
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/desktop/screenshot_capture.h"
#include "platform/desktop/screenshot_file.h"
#include "platform/desktop/user_dirs.h"
#include "platform/log.h"

namespace platform {
namespace screenshots {
namespace {

struct Job {
  Image image;
  std::string folder;
  std::string game;
  std::tm time{};
};

// What became of each screenshot, for the game to take on the main thread (takeScreenshotReport).
std::mutex gReportsMutex;
std::deque<std::pair<bool, std::string>> gReports;

void report(bool saved, const std::string& path) {
  const std::string home = user_dirs::home(std::getenv("HOME"));
  const bool underHome = !home.empty() && home != "/" && path.starts_with(home + "/");
  std::lock_guard lock(gReportsMutex);
  gReports.emplace_back(saved, underHome ? "~" + path.substr(home.size()) : path);
}

// One thread for every screenshot of the run, started by the first. Jobs are written in order,
// so two of the same second get "-2", "-3" and never the same name.
class Writer {
 public:
  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();  // the files asked for are written before the exit
  }

  void add(Job&& job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
  }

  void waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, nothing left
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
      lock.unlock();
      const Saved saved = save(job.folder, job.game, job.time, job.image);
      if (saved.ok) log("Screenshot %s", saved.path.c_str());
      else log("Could not save screenshot %s.", saved.path.c_str());
      report(saved.ok, saved.path);
      lock.lock();
      busy_ = false;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  bool busy_ = false, stopping_ = false;
  std::thread thread_;
};

Writer gWriter;
Capture gCapture;
std::string gGame;        // the application name
bool gRequested = false;  // the frame being drawn is wanted
Job gAsked;               // where it goes and when it was asked for
bool gReading = false;    // a read was started at the last present
Job gRead;                // the frame being read

void logFailure(const Job& job) {
  const std::string path = job.folder + "/" + fileName(job.game, job.time, 1);
  log("Could not save screenshot %s.", path.c_str());
  report(false, path);
}

void collectRead() {
  if (!gReading) return;
  gReading = false;
  if (gCapture.finishRead(gRead.image)) gWriter.add(std::move(gRead));
  else logFailure(gRead);
  gRead = Job{};
}

struct Output {
  std::FILE* file;
  bool failed;
};

void writeBytes(void* context, void* data, int size) {
  Output& out = *static_cast<Output*>(context);
  out.failed |= std::fwrite(data, 1, static_cast<size_t>(size), out.file) != static_cast<size_t>(size);
}

}  // namespace

std::string fileName(const std::string& game, const std::tm& time, int n) {
  std::string name;
  for (char c : game) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                time.tm_hour, time.tm_min, time.tm_sec);
  name += stamp;
  if (n >= 2) name += "-" + std::to_string(n);
  return name + ".png";
}

Saved save(const std::string& folder, const std::string& game, const std::tm& time, const Image& image) {
  Saved saved;
  saved.path = folder + "/" + fileName(game, time, 1);
  if (!makeFolders(folder)) return saved;
  for (int n = 1; n < 10000; ++n) {
    saved.path = folder + "/" + fileName(game, time, n);
    std::FILE* file = openNewFile(saved.path);  // never over a file that exists
    if (!file) {
      if (errno == EEXIST) continue;
      return saved;
    }
    Output out{file, false};
    const bool encoded = stbi_write_png_to_func(writeBytes, &out, image.width, image.height, 4, image.rgba.data(),
                                                image.width * 4) != 0;
    const bool written = encoded && !out.failed && !std::ferror(file);
    if (std::fclose(file) != 0 || !written) {
      std::remove(saved.path.c_str());
      return saved;
    }
    saved.ok = true;
    return saved;
  }
  return saved;
}

void setCapture(const Capture& capture) { gCapture = capture; }

void setGameName(const char* name) { gGame = name; }

void beforePresent() {
  collectRead();
  if (!gRequested) return;
  gRequested = false;
  gRead = std::move(gAsked);
  gAsked = Job{};
  gReading = gCapture.startRead();
  if (!gReading) logFailure(gRead);
}

}  // namespace screenshots

bool requestScreenshot() {
  using namespace screenshots;
  if (!gCapture.startRead) return false;
  if (gRequested) return true;  // this frame is being saved already
  gRequested = true;
  gAsked.folder = folderFromEnvironment(gGame);
  gAsked.game = gGame;
  gAsked.time = localTimeNow();
  return true;
}

bool screenshotsAvailable() { return screenshots::gCapture.startRead != nullptr; }

void finishScreenshots() {
  screenshots::collectRead();
  screenshots::gWriter.waitIdle();
}

bool takeScreenshotReport(ScreenshotReport& report) {
  using namespace screenshots;
  std::lock_guard lock(gReportsMutex);
  if (gReports.empty()) return false;
  report.saved = gReports.front().first;
  std::snprintf(report.path, sizeof report.path, "%s", gReports.front().second.c_str());
  gReports.pop_front();
  return true;
}

}  // namespace platform
