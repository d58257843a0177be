#include "tests/e2e/keyboard_typing.h"

#include "tests/e2e/child_process.h"

namespace e2e {

bool TypeText(const std::string& display, const std::string& text) {
  ProcessSpec launch;
  launch.argv = {"/usr/bin/xdotool", "type", "--delay", "20", "--", text};
  launch.env_overrides = {{"DISPLAY", display}};
  const RunResult result = RunToEnd(launch, std::chrono::seconds(30));
  return !result.timed_out && result.exit_status == 0;
}

}  // namespace e2e
