/*
 * Each pointer action becomes one or more separate xdotool processes, so a button pressed by one
 * call stays down until a later call releases it.
 */
#include "tests/e2e/mouse.h"

#include <vector>

#include "tests/e2e/child_process.h"

namespace e2e {

bool Mouse::Xdotool(const std::vector<std::string>& args) {
  ProcessSpec launch;
  launch.argv = {"/usr/bin/xdotool"};
  launch.argv.insert(launch.argv.end(), args.begin(), args.end());
  launch.env_overrides = {{"DISPLAY", display_}};
  const RunResult result = RunToEnd(launch, std::chrono::seconds(10));
  // A run that outlasts ten seconds fails just as a nonzero exit does.
  return !result.timed_out && result.exit_status == 0;
}

bool Mouse::MoveTo(int x, int y) {
  return Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
}

bool Mouse::Press(int button) { return Xdotool({"mousedown", std::to_string(button)}); }

bool Mouse::Release(int button) { return Xdotool({"mouseup", std::to_string(button)}); }

bool Mouse::Click(int x, int y, int button) {
  return MoveTo(x, y) && Xdotool({"click", std::to_string(button)});
}

bool Mouse::Drag(int from_x, int from_y, int to_x, int to_y, int button, int steps) {
  if (!MoveTo(from_x, from_y) || !Press(button)) return false;
  for (int step = 1; step <= steps; ++step) {
    // Multiplying before dividing makes the last step land exactly on the target: 0 to 25 in 10
    // steps gives 2, 5, 7 and finally 25.
    if (!MoveTo(from_x + (to_x - from_x) * step / steps, from_y + (to_y - from_y) * step / steps)) {
      // Otherwise the button would stay down for later calls.
      Release(button);
      return false;
    }
  }
  return Release(button);
}

}  // namespace e2e
