/*
 * Tables of word lists drive the command-line parser, and options filled in by hand drive the
 * display choice, so the latter does not depend on parsing. An accepted list is compared field by
 * field with its row, a refused one has to throw. The words are printed with a mismatch, since the
 * rows of a table share the same assertions.
 */
#include "tests/e2e/run_under_wine_options.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// Only the first "--" is consumed: in --xvfb -- -- a it ends the options, so the second one is
// already the command's first word and the command is {"--", "a"}.
TEST(ParseRunUnderWineArgs, SplitsTheOptionsFromTheCommand) {
  const struct {
    Words args;
    bool own_display;
    std::string prefix;
    std::string log_dir;
    Words command;
  } cases[] = {
      {{"wine64", "room.exe"}, false, "", "", {"wine64", "room.exe"}},
      {{"--xvfb", "--prefix", "/p", "--log-dir", "/l", "sh", "-c", "x"},
       true,
       "/p",
       "/l",
       {"sh", "-c", "x"}},
      // The command's own options stay the command's.
      {{"--prefix", "/p", "bash", "--xvfb", "--prefix"},
       false,
       "/p",
       "",
       {"bash", "--xvfb", "--prefix"}},
      {{"--", "--xvfb"}, false, "", "", {"--xvfb"}},
      {{"--xvfb", "--", "--", "a"}, true, "", "", {"--", "a"}},
      // An option's value may look like an option.
      {{"--log-dir", "--xvfb", "true"}, false, "", "--xvfb", {"true"}},
  };
  for (const auto& c : cases) {
    const std::string shown = ::testing::PrintToString(c.args);
    const e2e::RunUnderWineOptions options = e2e::ParseRunUnderWineArgs(c.args);
    EXPECT_EQ(options.own_display, c.own_display) << shown;
    EXPECT_EQ(options.prefix, c.prefix) << shown;
    EXPECT_EQ(options.log_dir, c.log_dir) << shown;
    EXPECT_EQ(options.command, c.command) << shown;
  }
}

TEST(ParseRunUnderWineArgs, RefusesAnUnknownOptionAMissingValueAndNoCommand) {
  // --prefix /p fails for want of a command, because /p is taken as the value; --prefix alone
  // already lacks that value.
  const Words cases[] = {{},
                         {"--xvfb"},
                         {"--"},
                         {"--prefix", "/p"},
                         {"--prefix"},
                         {"--xvfb", "--log-dir"},
                         {"--display", ":3", "sh"},
                         {"-x", "sh"}};
  for (const Words& args : cases) {
    EXPECT_THROW(e2e::ParseRunUnderWineArgs(args), std::invalid_argument)
        << ::testing::PrintToString(args);
  }
}

TEST(GivenDisplay, IsDisplaysUnlessAnXvfbDisplayIsAskedFor) {
  e2e::RunUnderWineOptions on_given;
  e2e::RunUnderWineOptions on_xvfb;
  on_xvfb.own_display = true;
  EXPECT_EQ(e2e::GivenDisplay(on_given, ":7"), ":7");
  EXPECT_EQ(e2e::GivenDisplay(on_given, nullptr), "");
  // A $DISPLAY that is set but empty counts as unset.
  EXPECT_EQ(e2e::GivenDisplay(on_given, ""), "");
  EXPECT_EQ(e2e::GivenDisplay(on_xvfb, ":7"), "");
}

}  // namespace
