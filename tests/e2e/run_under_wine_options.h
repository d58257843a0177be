#pragma once
// The command line of run_under_wine:
//
//   run_under_wine [--xvfb] [--prefix DIR] [--log-dir DIR] [--] COMMAND [ARG...]
//
// Options come before the command; the first word that is no option, or the word after "--",
// starts it.
#include <string>
#include <vector>

namespace e2e {

struct RunUnderWineOptions {
  bool own_display = false;  // --xvfb: an Xvfb display even when $DISPLAY names one
  std::string prefix;        // empty: the end-to-end harness's first lane's
  std::string log_dir;       // empty: run_under_wine's folder under the harness's artifacts
  std::vector<std::string> command;
};

// Throws std::invalid_argument, saying what is wrong, for an unknown option, an option without
// its value, or no command.
RunUnderWineOptions ParseRunUnderWineArgs(const std::vector<std::string>& args);

// The display to run on: $DISPLAY's (display_variable, null when unset) unless an Xvfb display of
// its own is asked for; empty for an Xvfb display.
std::string GivenDisplay(const RunUnderWineOptions& options, const char* display_variable);

}  // namespace e2e
