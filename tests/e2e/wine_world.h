#pragma once
// A Wine prefix on an X display: the given display, or Xvfb on a free one (xvfb_display.h). Any
// wineserver of the prefix is killed when the world is made, since a server left from another
// display would give its programs the wrong screen, and again when it ends, with every Wine
// program it serves, before Xvfb ends. The end-to-end sessions and run_under_wine (the demo's and
// the benchmarks' Wine) are made on it.
#include <memory>
#include <string>

#include "tests/e2e/child_process.h"
#include "tests/e2e/xvfb_display.h"

namespace e2e {

class WineWorld {
 public:
  // An empty given_display starts Xvfb, its standard error into xvfb_log. Throws
  // std::runtime_error when Xvfb does not come up.
  WineWorld(std::string prefix, const std::string& given_display, const std::string& xvfb_log);
  ~WineWorld();
  WineWorld(const WineWorld&) = delete;
  WineWorld& operator=(const WineWorld&) = delete;

  const std::string& prefix() const { return prefix_; }
  const std::string& display() const { return display_; }
  // What a Wine program here runs with (WineEnvironment, wine.h).
  Environment ProgramEnvironment() const;

 private:
  std::string prefix_;
  std::unique_ptr<XvfbDisplay> xvfb_;
  std::string display_;
};

}  // namespace e2e
