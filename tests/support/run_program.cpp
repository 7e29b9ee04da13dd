#include "support/run_program.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/read_file.h"

ProgramRun runProgram(const std::filesystem::path& folder, const std::vector<std::string>& command,
                      const std::vector<std::pair<std::string, std::string>>& environment,
                      std::chrono::seconds limit) {
  ProgramRun run;
  // Standard error goes to a file outside the run folder: a pipe could fill while we wait.
  char errorsPath[] = "/tmp/tavrelle_stderr_XXXXXX";
  const int errors = mkstemp(errorsPath);
  if (errors < 0 || command.empty()) return run;
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(errors, STDERR_FILENO);
    dup2(null, STDOUT_FILENO);
    if (chdir(folder.c_str()) != 0) _exit(127);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(errors);
  // The process's descriptor becomes readable the moment it ends: no polling interval is added
  // to each of the hundreds of short runs.
  int status = 0;
  if (child > 0) {
    // The system call itself: glibc 2.36 declares its wrapper without C linkage.
#ifdef SYS_pidfd_open
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
#else
    const int handle = -1;  // wasm32 in node: the cases that start programs are left out there
#endif
    pollfd ended = {handle, POLLIN, 0};
    int ready = -1;
    if (handle >= 0)
      do ready = poll(&ended, 1, static_cast<int>(std::chrono::milliseconds(limit).count()));
      while (ready < 0 && errno == EINTR);
    const bool inTime = handle < 0 || ready == 1;  // without the call (kernels before 5.3), no limit
    if (!inTime) kill(child, SIGKILL);
#ifdef __EMSCRIPTEN__
    waitpid(child, &status, 0);  // no process of its own starts there
#else
    rusage usage {};
    wait4(child, &status, 0, &usage);
    run.peakKilobytes = usage.ru_maxrss;
#endif
    if (inTime) run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (handle >= 0) close(handle);
  }
  run.errors = readFile(errorsPath);
  unlink(errorsPath);
  return run;
}
