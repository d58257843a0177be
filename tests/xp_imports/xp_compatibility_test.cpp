#include "tests/xp_imports/xp_compatibility.h"

#include <gtest/gtest.h>

#include <sstream>

namespace napwell {
namespace {

// Each row is DLL, function and first Windows version, split by tabs. The second row spells its
// DLL with underscores and no extension, yet a case expects it to match
// "api-ms-win-core-synch-l1-2-0.dll", so the lookup has to bridge the two spellings.
AfterXpTable SmallTable() {
  std::istringstream rows(
      "kernel32\tGetTickCount64\tVista\n"
      "api_ms_win_core_synch_l1_2_0\tWaitOnAddress\t8\n");
  return AfterXpTable::Read(rows);
}

TEST(XpLoadProblems, ReportsEachObstacleInHeaderAndImports) {
  struct Case {
    const char* name;
    PeImports imports;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"XP-era header and imports",
       {{4, 0},
        {4, 0},
        {{"KERNEL32.dll", {"GetTickCount", "Sleep", "#17"}}, {"msvcrt.dll", {"malloc"}}}},
       {}},
      {"header versions of XP itself", {{5, 1}, {5, 1}, {}}, {}},
      {"header versions of Server 2003 and Vista",
       {{5, 2}, {6, 0}, {}},
       {"OS version 5.2 is above XP's 5.1", "subsystem version 6.0 is above XP's 5.1"}},
      {"function that came with Vista, DLL in any case",
       {{4, 0},
        {4, 0},
        {{"KERNEL32.dll", {"Sleep", "GetTickCount64"}}, {"kernel32.dll", {"GetTickCount64"}}}},
       {"KERNEL32.dll GetTickCount64 first came with Windows Vista",
        "kernel32.dll GetTickCount64 first came with Windows Vista"}},
      {"the table's function under another DLL",
       {{4, 0}, {4, 0}, {{"USER32.dll", {"GetTickCount64"}}}},
       {}},
      {"DLL that XP does not ship, with a later function",
       {{4, 0}, {4, 0}, {{"api-ms-win-core-synch-l1-2-0.dll", {"WaitOnAddress"}}}},
       {"imports api-ms-win-core-synch-l1-2-0.dll, which Windows XP does not ship",
        "api-ms-win-core-synch-l1-2-0.dll WaitOnAddress first came with Windows 8"}},
      {"comctl32's subclass calls by name, and by ordinal",
       {{4, 0},
        {4, 0},
        {{"COMCTL32.dll", {"SetWindowSubclass", "DefSubclassProc", "InitCommonControls"}},
         {"comctl32.dll", {"#410", "#413"}}}},
       {"COMCTL32.dll SetWindowSubclass is exported by ordinal alone on Windows XP (comctl32 5.82)",
        "COMCTL32.dll DefSubclassProc is exported by ordinal alone on Windows XP (comctl32 5.82)"}},
  };
  const AfterXpTable table = SmallTable();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(XpLoadProblems(c.imports, table), c.problems);
  }
}

}  // namespace
}  // namespace napwell
