// The table of what Windows' CharLowerBuffW makes of every character of the ANSI code pages, which
// napwell's lower-casing of screen names is held against: the system here still gives it, in the
// C locale and in a Russian one (the lower case of a character does not depend on the locale).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/session.h"

namespace {

// The lines of the text that are no comment.
std::string TableRows(const std::string& text) {
  std::istringstream lines(text);
  std::string rows, line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] != '#') rows += line + "\n";
  }
  return rows;
}

TEST(WindowsLowerCase, TheCheckedInTableIsWhatCharLowerBuffWGivesHere) {
  std::ifstream file(NAPWELL_LOWER_CASE_TABLE, std::ios::binary);
  std::stringstream checked_in;
  checked_in << file.rdbuf();
  const std::string expected = TableRows(checked_in.str());
  ASSERT_FALSE(expected.empty()) << "no rows in " << NAPWELL_LOWER_CASE_TABLE;

  for (const char* locale : {"", "ru_RU.UTF-8"}) {
    SCOPED_TRACE(*locale ? locale : "the C locale");
    e2e::Session session;
    if (*locale) session.SetWineLocale(locale);
    const e2e::RunResult printed =
        session.RunWin32(e2e::Session::Win32Exe("tests/win/lower_case_table.exe"), {});
    ASSERT_FALSE(printed.timed_out);
    ASSERT_EQ(printed.exit_status, 0);
    EXPECT_EQ(TableRows(printed.output), expected);
  }
}

}  // namespace
