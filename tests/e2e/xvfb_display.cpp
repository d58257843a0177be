/*
 * Starts an Xvfb server and learns its display number through a pipe, so that displays started
 * side by side need no agreed numbers.
 */
#include "tests/e2e/xvfb_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace e2e {

std::unique_ptr<XvfbDisplay> XvfbDisplay::Start(const std::string& stderr_path) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  ProcessSpec launch;
  // -displayfd: Xvfb picks a free display and writes its number there once it accepts clients.
  launch.argv = {"/usr/bin/Xvfb", "-displayfd", std::to_string(ready[1]),
                 "-screen",       "0",          "1024x768x24",
                 "-nolisten",     "tcp",        "-noreset"};
  launch.stderr_path = stderr_path;
  launch.inherited_fds = {ready[1]};
  auto process = std::make_unique<ChildProcess>(launch);
  // With this end closed here, read reports end of file if Xvfb exits early, instead of waiting
  // out the poll.
  close(ready[1]);

  std::string number;
  pollfd wait{ready[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 30000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  // Only a newline proves the number complete: "99\n" gives display ":99", while "9" and then end
  // of file is refused.
  if (number.empty() || c != '\n') throw std::runtime_error("Xvfb did not start");
  return std::unique_ptr<XvfbDisplay>(new XvfbDisplay(std::move(process), ":" + number));
}

}  // namespace e2e
