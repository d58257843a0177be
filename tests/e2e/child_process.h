#pragma once
// A child process of the test, in a process group of its own, killed with the test process if
// that dies first. Its standard input and output can be pipes to the test, or the test's own in
// the test's process group, so that it can read the terminal.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using Environment = std::map<std::string, std::string>;

struct ProcessSpec {
  std::vector<std::string> argv;
  Environment env_overrides;  // on top of the test's own environment
  bool pipe_stdin = false;    // else /dev/null
  bool pipe_stdout = false;   // else /dev/null
  std::string stderr_path;    // a file; empty: the test's own stderr
  std::vector<int> inherited_fds;
  bool shares_terminal = false;  // the test's standard input, output and process group
};

class ChildProcess {
 public:
  // Starts the process; throws std::runtime_error when it cannot be started.
  explicit ChildProcess(const ProcessSpec& launch);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  int stdin_fd() const { return stdin_fd_; }
  int stdout_fd() const { return stdout_fd_; }
  void CloseStdin();
  // The exit status (the signal number + 128 when killed) once it has ended within the timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  // SIGTERM to its process group (to it alone when it shares the terminal), then SIGKILL after a
  // grace period; waits until it is gone.
  void Stop();

 private:
  pid_t pid_ = -1;
  pid_t stop_target_ = -1;
  std::optional<int> exit_status_;
  int stdin_fd_ = -1;
  int stdout_fd_ = -1;
};

struct RunResult {
  int exit_status = -1;
  bool timed_out = false;
  std::string output;  // standard output
};

// Runs a program to its end, or stops it after the timeout.
RunResult RunToEnd(const ProcessSpec& launch, std::chrono::milliseconds timeout);

}  // namespace e2e
