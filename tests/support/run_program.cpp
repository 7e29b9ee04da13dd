#include "support/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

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
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (child > 0) {
    if (waitpid(child, &status, WNOHANG) == child) {
      run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  run.errors = readFile(errorsPath);
  unlink(errorsPath);
  return run;
}
