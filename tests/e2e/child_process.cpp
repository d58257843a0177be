#include "tests/e2e/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Going through a map lets an override replace the inherited entry: HOME=/a inherited and HOME=/b
// overridden give the single string HOME=/b. Each entry splits at its first '=', so a value may
// hold more of them.
std::vector<std::string> MergedEnvironment(const Environment& overrides) {
  Environment merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) merged[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : overrides) merged[name] = value;
  std::vector<std::string> flat;
  for (const auto& [name, value] : merged) flat.push_back(name + "=" + value);
  return flat;
}

// The pointers lead into the strings' own buffers, so the vector passed in must stay alive and
// unchanged until execve. The null at the end is how execve finds the length.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void MakePipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
}

[[noreturn]] void ExecChild(const ProcessSpec& launch, pid_t parent, int stdin_end, int stdout_end,
                            char* const* argv, char* const* envp) {
  if (!launch.shares_terminal) setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);
  if (!launch.shares_terminal) {
    const int null_fd = open("/dev/null", O_RDWR);
    dup2(stdin_end >= 0 ? stdin_end : null_fd, STDIN_FILENO);
    dup2(stdout_end >= 0 ? stdout_end : null_fd, STDOUT_FILENO);
  }
  if (!launch.stderr_path.empty()) {
    const int log = open(launch.stderr_path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) dup2(log, STDERR_FILENO);
  }
  for (int fd : launch.inherited_fds) fcntl(fd, F_SETFD, 0);
  execvpe(argv[0], argv, envp);
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const ProcessSpec& launch) {
  std::vector<std::string> argv_texts = launch.argv;
  std::vector<std::string> env_texts = MergedEnvironment(launch.env_overrides);
  std::vector<char*> argv = Pointers(argv_texts);
  std::vector<char*> envp = Pointers(env_texts);
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  if (launch.pipe_stdin) MakePipe(in);
  if (launch.pipe_stdout) MakePipe(out);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) ExecChild(launch, parent, in[0], out[1], argv.data(), envp.data());
  if (launch.shares_terminal) {
    stop_target_ = pid_;
  } else {
    setpgid(pid_, pid_);
    stop_target_ = -pid_;
  }
  if (launch.pipe_stdin) {
    close(in[0]);
    stdin_fd_ = in[1];
  }
  if (launch.pipe_stdout) {
    close(out[1]);
    stdout_fd_ = out[0];
  }
}

ChildProcess::~ChildProcess() {
  Stop();
  CloseStdin();
  if (stdout_fd_ >= 0) close(stdout_fd_);
}

void ChildProcess::CloseStdin() {
  if (stdin_fd_ >= 0) close(stdin_fd_);
  stdin_fd_ = -1;
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!exit_status_) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      // An exit with 3 gives 3; a death by SIGKILL, signal 9, gives 137.
      exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (done < 0 && errno != EINTR) {
      exit_status_ = -1;
    } else if (Clock::now() >= deadline) {
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  return exit_status_;
}

void ChildProcess::Stop() {
  if (pid_ <= 0 || exit_status_) return;
  kill(stop_target_, SIGTERM);
  if (WaitForExit(std::chrono::seconds(3))) {
    if (stop_target_ < 0) kill(stop_target_, SIGKILL);  // whatever else its group still holds
    return;
  }
  kill(stop_target_, SIGKILL);
  WaitForExit(std::chrono::seconds(10));
}

RunResult RunToEnd(const ProcessSpec& launch, std::chrono::milliseconds timeout) {
  ProcessSpec piped = launch;
  piped.pipe_stdout = true;
  ChildProcess process(piped);
  RunResult result;
  const auto deadline = Clock::now() + timeout;
  char buffer[4096];
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      result.timed_out = true;
      break;
    }
    pollfd wait{process.stdout_fd(), POLLIN, 0};
    // Waits at most 100 ms at a time; a timeout or an interrupted poll goes back to the deadline
    // check.
    if (poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), 100))) <= 0) continue;
    const ssize_t got = read(process.stdout_fd(), buffer, sizeof buffer);
    if (got <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(got));
  }
  if (result.timed_out) {
    // Output can end shortly before the process does, so the wait below allows at least one second
    // even when the deadline is nearly reached.
    process.Stop();
  } else if (const std::optional<int> status =
                 process.WaitForExit(std::chrono::duration_cast<std::chrono::milliseconds>(std::max(
                     deadline - Clock::now(), Clock::duration(std::chrono::seconds(1)))))) {
    result.exit_status = *status;
  } else {
    result.timed_out = true;
    process.Stop();
  }
  return result;
}

}  // namespace e2e
