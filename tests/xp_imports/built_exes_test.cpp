// The check as the test command runs it, on a Windows program built to import GetTickCount64:
// it must report that import and fail.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace napwell {
namespace {

struct CheckRun {
  int exit_code;
  std::string output;
};

CheckRun RunCheck(const std::string& exe) {
  const std::string command = std::string("'") + NAPWELL_CHECK_XP_IMPORTS + "' '" + exe + "' '" +
                              NAPWELL_AFTER_XP_TABLE + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  CheckRun run{0, ""};
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(XpImportCheck, FailsOnAnExeThatImportsGetTickCount64) {
  const CheckRun run = RunCheck(NAPWELL_WIN32_DIR "/tests/win/get_tick_count_64_caller.exe");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_THAT(run.output,
              testing::HasSubstr("KERNEL32.dll GetTickCount64 first came with Windows Vista\n"));
  EXPECT_THAT(run.output, testing::ContainsRegex("xp imports: [1-9][0-9]* problems\n$"));
}

}  // namespace
}  // namespace napwell
