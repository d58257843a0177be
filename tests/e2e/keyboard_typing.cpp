/*
 * Runs xdotool as a child process, pointed at the given display through DISPLAY.
 */
#include "tests/e2e/keyboard_typing.h"

#include <vector>

#include "tests/e2e/child_process.h"

namespace e2e {
namespace {

bool Xdotool(const std::string& display, const std::vector<std::string>& args) {
  ProcessSpec launch;
  launch.argv = {"/usr/bin/xdotool"};
  launch.argv.insert(launch.argv.end(), args.begin(), args.end());
  launch.env_overrides = {{"DISPLAY", display}};
  // At 20 ms a key, about 1500 characters would use up these 30 seconds.
  const RunResult result = RunToEnd(launch, std::chrono::seconds(30));
  return !result.timed_out && result.exit_status == 0;
}

}  // namespace

bool TypeText(const std::string& display, const std::string& text) {
  // "--" ends the options, so text beginning with "-" is typed.
  return Xdotool(display, {"type", "--delay", "20", "--", text});
}

bool PressKey(const std::string& display, const std::string& key) {
  return Xdotool(display, {"key", "--", key});
}

}  // namespace e2e
