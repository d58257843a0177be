// Runs a command under Wine on an X display, the one way this repository starts Wine outside the
// end-to-end tests (the demo, the benchmarks):
//
//   run_under_wine [--xvfb] [--prefix DIR] [--log-dir DIR] [--] COMMAND [ARG...]
//
// It runs on $DISPLAY, or on Xvfb when there is none or with --xvfb; holds the prefix's lock
// (wine_lanes.h) and makes the prefix on first use (about 30 s), by default the end-to-end tests'
// first lane's; starts the prefix's wineserver for the display; and runs the command with
// WINEPREFIX, DISPLAY, WINEDEBUG, WINEDLLOVERRIDES as the tests have them and
// NAPWELL_WINESERVER_PID, on this terminal. When the command ends, the wineserver, every Wine
// program it serves and Xvfb end, and run_under_wine exits with the command's status (128 + the
// signal when it was killed). SIGTERM and SIGHUP are passed on to the command. Exit status 2: a
// wrong command line; 125: Wine could not be set up. Xvfb's and Wine's logs go to the log folder.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/child_process.h"
#include "tests/e2e/run_under_wine_options.h"
#include "tests/e2e/session.h"
#include "tests/e2e/wine.h"
#include "tests/e2e/wine_lanes.h"
#include "tests/e2e/wine_world.h"

namespace {

namespace fs = std::filesystem;

volatile std::sig_atomic_t command_pid = 0;
volatile std::sig_atomic_t stop_signal = 0;

// A Ctrl-C reaches the command from the terminal; run_under_wine stays to clean up after it.
void PassOn(int signal) {
  if (signal == SIGINT) return;
  stop_signal = signal;
  if (command_pid > 0) kill(command_pid, signal);
}

void HandleStopSignals() {
  struct sigaction action {};
  action.sa_handler = &PassOn;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int Run(const e2e::RunUnderWineOptions& options) {
  const std::string prefix =
      options.prefix.empty() ? e2e::LanePrefixPath(0) : fs::absolute(options.prefix).string();
  const std::string log_dir = options.log_dir.empty() ? e2e::ArtifactsRoot() + "/run_under_wine"
                                                      : fs::absolute(options.log_dir).string();
  fs::create_directories(log_dir);
  const e2e::PrefixLock lock(prefix);
  const e2e::WineWorld world(prefix, e2e::GivenDisplay(options, std::getenv("DISPLAY")),
                             log_dir + "/xvfb.log");
  if (!e2e::WinePrefixIsReady(prefix)) {
    std::fprintf(stderr, "run_under_wine: creating the Wine prefix %s (about 30 s)\n",
                 prefix.c_str());
    e2e::CreateWinePrefix(prefix, world.display(), log_dir + "/wineboot.log");
  }
  const pid_t server = e2e::StartWineServer(prefix, world.display(), log_dir + "/wineserver.log");
  if (stop_signal != 0) return 128 + stop_signal;
  e2e::ProcessSpec launch;
  launch.argv = options.command;
  launch.env_overrides = world.ProgramEnvironment();
  launch.env_overrides["NAPWELL_WINESERVER_PID"] = std::to_string(server);
  launch.shares_terminal = true;
  e2e::ChildProcess command(launch);
  command_pid = command.pid();
  std::optional<int> status = command.WaitForExit(std::chrono::seconds(1));
  while (!status) status = command.WaitForExit(std::chrono::seconds(1));
  command_pid = 0;
  return *status;
}

}  // namespace

int main(int argc, char** argv) {
  e2e::RunUnderWineOptions options;
  try {
    options = e2e::ParseRunUnderWineArgs(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr,
                 "run_under_wine: %s\nusage: run_under_wine [--xvfb] [--prefix DIR] "
                 "[--log-dir DIR] [--] COMMAND [ARG...]\n",
                 error.what());
    return 2;
  }
  HandleStopSignals();
  try {
    return Run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "run_under_wine: %s\n", error.what());
    return 125;
  }
}
