// Prints every character of the Windows ANSI code pages 1250 to 1258 with what the system's
// CharLowerBuffW makes of it, one character a line, in the order of their code points:
//   CODE POINT <TAB> LOWER-CASED <TAB> THE CODE PAGES THAT CARRY IT
// the code points as four hex digits, the code pages separated by spaces. A byte a code page
// leaves undefined carries nothing. tests/data/lower-case.tsv is this program's output.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Wine tells its version through an export of its ntdll that Windows lacks.
std::string SystemName() {
  using WineGetVersion = const char*(__cdecl*)();
  const auto wine_get_version = reinterpret_cast<WineGetVersion>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
  return wine_get_version ? std::string("Wine ") + wine_get_version() : "Windows";
}

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);
  std::map<wchar_t, std::string> code_pages_of;
  for (UINT code_page = 1250; code_page <= 1258; ++code_page) {
    for (int byte = 1; byte <= 0xFF; ++byte) {
      const char ansi = static_cast<char>(byte);
      wchar_t character = 0;
      if (MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, &ansi, 1, &character, 1) != 1) {
        continue;
      }
      std::string& pages = code_pages_of[character];
      if (!pages.empty()) pages += ' ';
      pages += std::to_string(code_page);
    }
  }
  std::printf(
      "# Every character of the ANSI code pages 1250 to 1258, lower-cased by CharLowerBuffW: the\n"
      "# character, its lower case (both as hex code points) and the code pages that carry it.\n"
      "# Printed by tests/win/lower_case_table.cpp on %s.\n",
      SystemName().c_str());
  for (const auto& [character, pages] : code_pages_of) {
    wchar_t lower = character;
    CharLowerBuffW(&lower, 1);
    std::printf("%04X\t%04X\t%s\n", static_cast<unsigned>(character), static_cast<unsigned>(lower),
                pages.c_str());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
