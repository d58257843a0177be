// Checks that Windows XP SP3 can load a Windows exe.
//
//   check_xp_imports EXE AFTER_XP_TABLE
//
// Prints every problem (see xp_compatibility.h), then the number of imported functions checked
// and "xp imports: N problems" last. Exits 0 with no problem, 1 with some, 2 when the exe or the
// table cannot be read.
#include <cstdio>
#include <exception>

#include "tests/xp_imports/after_xp_table.h"
#include "tests/xp_imports/pe_imports.h"
#include "tests/xp_imports/xp_compatibility.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: check_xp_imports EXE AFTER_XP_TABLE\n", stderr);
    return 2;
  }
  try {
    const auto imports = napwell::ReadPeImportsFromFile(argv[1]);
    const auto problems =
        napwell::XpLoadProblems(imports, napwell::AfterXpTable::ReadFile(argv[2]));
    std::size_t functions = 0;
    for (const auto& dll : imports.dlls) functions += dll.functions.size();
    for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
    std::printf("%zu imported functions from %zu DLLs checked\n", functions, imports.dlls.size());
    std::printf("xp imports: %zu problems\n", problems.size());
    return problems.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "check_xp_imports: %s\n", error.what());
    return 2;
  }
}
