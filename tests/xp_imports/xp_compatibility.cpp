/*
 * Judges whether Windows XP could load an exe by turning its parsed header and imports into a list
 * of readable problems. The two header versions are held against 5.1, then each imported DLL
 * against a fixed list and each of its functions against the table handed in. Nothing stops at the
 * first finding, so problems come out in header order and then import order.
 */
#include "tests/xp_imports/xp_compatibility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace napwell {
namespace {

constexpr PeVersion kXpVersion{5, 1};

// System DLLs that every Windows XP SP3 installation has.
constexpr std::array<std::string_view, 17> kXpDlls = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",    "imm32.dll",   "kernel32.dll",
    "msvcrt.dll",   "ntdll.dll",    "ole32.dll",    "oleaut32.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll",   "uxtheme.dll",  "version.dll",  "winmm.dll",    "ws2_32.dll"};

// Import tables spell DLL names in any case while the list is lower case, so "KERNEL32.dll" is
// looked up as "kernel32.dll".
bool XpShips(std::string_view dll) {
  std::string name(dll);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kXpDlls.begin(), kXpDlls.end(), name) != kXpDlls.end();
}

std::string Dotted(PeVersion version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor);
}

}  // namespace

std::vector<std::string> XpLoadProblems(const PeImports& imports, const AfterXpTable& after_xp) {
  std::vector<std::string> problems;
  if (imports.os_version > kXpVersion) {
    problems.push_back("OS version " + Dotted(imports.os_version) + " is above XP's 5.1");
  }
  if (imports.subsystem_version > kXpVersion) {
    problems.push_back("subsystem version " + Dotted(imports.subsystem_version) +
                       " is above XP's 5.1");
  }
  for (const auto& dll : imports.dlls) {
    if (!XpShips(dll.name))
      problems.push_back("imports " + dll.name + ", which Windows XP does not ship");
    // Functions are checked even when XP lacks the DLL itself, so one import can give two
    // problems.
    for (const auto& function : dll.functions) {
      if (const auto since = after_xp.FirstWindowsWith(dll.name, function)) {
        problems.push_back(dll.name + " " + function + " first came with Windows " + *since);
      }
    }
  }
  return problems;
}

}  // namespace napwell
