/*
 * Queries and sets up an X display by running small command-line tools against it, each limited to
 * ten seconds. Waiting for windows is a polling loop over the count.
 */
#include "tests/e2e/x_display.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "tests/e2e/child_process.h"

namespace e2e {
namespace {

RunResult RunOnDisplay(const std::string& display, const std::vector<std::string>& argv) {
  ProcessSpec launch;
  launch.argv = argv;
  launch.env_overrides = {{"DISPLAY", display}};
  launch.stderr_path = "/dev/null";
  return RunToEnd(launch, std::chrono::seconds(10));
}

}  // namespace

int CountShownXWindows(const std::string& display, const std::string& class_name) {
  const RunResult result = RunOnDisplay(
      display, {"/usr/bin/xdotool", "search", "--onlyvisible", "--classname", class_name});
  if (result.timed_out) return 0;
  // xdotool prints one window id per line, so the newlines are the count; no match prints nothing
  // and gives 0.
  return static_cast<int>(std::count(result.output.begin(), result.output.end(), '\n'));
}

bool WaitForShownXWindows(const std::string& display, const std::string& class_name, int count,
                          std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The count comes before the deadline check, so even a zero timeout looks once. A slow query can
  // carry the wait past the timeout.
  while (CountShownXWindows(display, class_name) < count) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return true;
}

bool SetKeyboardLayout(const std::string& display, const std::string& layout) {
  const RunResult result = RunOnDisplay(display, {"/usr/bin/setxkbmap", "-layout", layout});
  return !result.timed_out && result.exit_status == 0;
}

}  // namespace e2e
