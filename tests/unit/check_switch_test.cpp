/*
 * Checks how the check switch, and the report path that may follow its colon, is picked out of a
 * list of program arguments.
 */
#include "app/check_switch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace napwell {
namespace {

// After the name comes either the end of the argument or a colon, so "/checks" and
// "/check=report.txt" are no switch. The first match wins even if a later one differs.
TEST(FindCheckSwitch, TakesTheFirstCheckSwitchInAnyCaseAfterASlashOrDashAndIgnoresTheRest) {
  const struct {
    std::vector<std::string> args;
    std::optional<CheckSwitch> found;
  } cases[] = {
      {{}, std::nullopt},
      {{"/check"}, CheckSwitch{}},
      {{"-CHECK"}, CheckSwitch{}},
      {{"/Check:C:\\Users\\Zoë\\check report.txt"},
       CheckSwitch{"C:\\Users\\Zoë\\check report.txt"}},
      {{"-check:Z:\\tmp\\report.txt"}, CheckSwitch{"Z:\\tmp\\report.txt"}},
      // A path that no file can have: the check runs, and writing its report fails.
      {{"/check:"}, CheckSwitch{""}},
      {{"/minimized", "/check", "extra"}, CheckSwitch{}},
      {{"/check:first.txt", "/check"}, CheckSwitch{"first.txt"}},
      {{"check"}, std::nullopt},
      {{"/chec"}, std::nullopt},
      {{"/checks"}, std::nullopt},
      {{"/check=report.txt"}, std::nullopt},
      {{"--check"}, std::nullopt},
      {{"/"}, std::nullopt},
      {{""}, std::nullopt},
  };
  for (const auto& c : cases) {
    // front() on an empty vector is undefined behaviour, so the row without arguments needs a name
    // of its own.
    const std::string shown = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_EQ(FindCheckSwitch(c.args), c.found) << shown;
  }
}

}  // namespace
}  // namespace napwell
