#pragma once
// An X display for the tests: Xvfb (1024x768x24) on a free display number, up and accepting
// clients when Start returns, stopped with this object.
#include <memory>
#include <string>

#include "tests/e2e/child_process.h"

namespace e2e {

class XvfbDisplay {
 public:
  // Throws std::runtime_error when Xvfb does not come up within 30 s.
  static std::unique_ptr<XvfbDisplay> Start(const std::string& stderr_path);
  const std::string& name() const { return name_; }  // ":N"

 private:
  XvfbDisplay(std::unique_ptr<ChildProcess> process, std::string name)
      : process_(std::move(process)), name_(std::move(name)) {}
  std::unique_ptr<ChildProcess> process_;
  std::string name_;
};

}  // namespace e2e
