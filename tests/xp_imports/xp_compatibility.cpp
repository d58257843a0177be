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

// What XP's comctl32 5.82 exports by ordinal alone. An exe with no manifest entry for Common
// Controls 6, as napwell's, gets that version on XP, where importing these by name fails.
constexpr std::array<std::string_view, 4> kComctl32OrdinalOnly = {
    "DefSubclassProc", "GetWindowSubclass", "RemoveWindowSubclass", "SetWindowSubclass"};

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool XpShips(std::string_view dll) {
  return std::find(kXpDlls.begin(), kXpDlls.end(), LowerCase(dll)) != kXpDlls.end();
}

bool OrdinalOnlyOnXp(std::string_view dll, std::string_view function) {
  return LowerCase(dll) == "comctl32.dll" &&
         std::find(kComctl32OrdinalOnly.begin(), kComctl32OrdinalOnly.end(), function) !=
             kComctl32OrdinalOnly.end();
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
    for (const auto& function : dll.functions) {
      if (const auto since = after_xp.FirstWindowsWith(dll.name, function)) {
        problems.push_back(dll.name + " " + function + " first came with Windows " + *since);
      }
      if (OrdinalOnlyOnXp(dll.name, function)) {
        problems.push_back(dll.name + " " + function +
                           " is exported by ordinal alone on Windows XP (comctl32 5.82)");
      }
    }
  }
  return problems;
}

}  // namespace napwell
