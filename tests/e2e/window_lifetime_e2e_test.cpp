// napwell's windows own themselves: tests/win/window_lifetime.exe creates, uses and destroys each
// of them twice in one 32-bit process under Wine; every check it makes must pass and it must end.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/e2e/session.h"

namespace {

TEST(WindowLifetime, EachWindowIsCreatedUsedAndDestroyedTwiceLeavingNothingBehind) {
  e2e::Session session;
  const e2e::RunResult run = session.RunWin32(
      e2e::Session::Win32Exe("tests/win/window_lifetime.exe"), {}, std::chrono::seconds(90));
  ASSERT_FALSE(run.timed_out) << run.output;
  EXPECT_EQ(run.exit_status, 0) << run.output;
  EXPECT_EQ(run.output.find("FAIL"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("lifetime: "), std::string::npos) << run.output;
}

}  // namespace
