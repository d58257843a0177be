/*
 * Checks the table's lookups and its row errors on text held in memory, through Read rather than
 * ReadFile. One test asks for the same functions under several DLL spellings, the other feeds in
 * malformed rows and looks for the line number in the error.
 */
#include "tests/xp_imports/after_xp_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace napwell {
namespace {

AfterXpTable TableOf(const std::string& rows) {
  std::istringstream in(rows);
  return AfterXpTable::Read(in);
}

TEST(AfterXpTable, FindsFunctionsByDllInAnySpelling) {
  const auto table = TableOf(
      "# dll\tfunction\tfirst Windows\n"
      "\n"
      "kernel32\tGetTickCount64\tVista\n"
      "api_ms_win_core_synch_l1_2_0\tWaitOnAddress\t8\n");
  struct Case {
    const char* dll;
    const char* function;
    std::optional<std::string> first_windows;
  };
  // An expected nullopt means the lookup must find no entry at all. The last case shows that only
  // one ".dll" is cut from a name.
  const Case cases[] = {
      {"kernel32", "GetTickCount64", "Vista"},
      {"KERNEL32.dll", "GetTickCount64", "Vista"},
      {"Kernel32.DLL", "GetTickCount64", "Vista"},
      {"api-ms-win-core-synch-l1-2-0.dll", "WaitOnAddress", "8"},
      {"kernel32", "GetTickCount", std::nullopt},
      {"kernel32", "gettickcount64", std::nullopt},  // function names are exact
      {"user32", "GetTickCount64", std::nullopt},
      {"kernel32.dll.dll", "GetTickCount64", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dll) + " " + c.function);
    EXPECT_EQ(table.FirstWindowsWith(c.dll, c.function), c.first_windows);
  }
}

// The rows have two fields, four fields, one field (spaces do not separate) and three fields with
// the middle one empty.
TEST(AfterXpTable, RowWithoutThreeFieldsIsRejectedWithItsLine) {
  const char* bad_rows[] = {
      "kernel32\tGetTickCount64\n",
      "kernel32\tGetTickCount64\tVista\textra\n",
      "kernel32 GetTickCount64 Vista\n",
      "kernel32\t\tVista\n",
  };
  for (const char* bad_row : bad_rows) {
    SCOPED_TRACE(bad_row);
    try {
      TableOf(std::string("# comment\nuser32\tGetDpiForWindow\t10\n") + bad_row);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("line 3:"));
    }
  }
}

}  // namespace
}  // namespace napwell
