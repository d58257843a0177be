// Prints the rows of the list boxes inside one top-level window of another program:
//   list_rows HANDLE     (the window's handle in decimal, as the practice room lists it)
// For each "ListBox" child, depth first: "list COUNT TOP" (the number of rows and the index of
// the row shown at the top), then "row TEXT" for every row in order, the text in UTF-8; fields
// TAB-separated and escaped as the practice room escapes its events. Exits with 2 when the handle
// is not a window. The rows are read with the wide messages: Wine hands a row to another process
// in UTF-16 even when it is asked with LB_GETTEXT in ANSI, overrunning an ANSI-sized buffer.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/win32/text_conversion.h"
#include "practice/event_line.h"

namespace {

void Print(std::initializer_list<std::string_view> fields) {
  std::fputs(practice::FormatEventLine(fields).c_str(), stdout);
}

void PrintRows(HWND list) {
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  const LRESULT top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
  Print({"list", std::to_string(count), std::to_string(top)});
  for (LRESULT row = 0; row < count; ++row) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, row, 0);
    std::wstring text(length < 0 ? 0 : length + 1, L'\0');
    const LRESULT got = SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
    text.resize(got < 0 ? 0 : got);
    Print({"row", napwell::WideToUtf8(text)});
  }
}

void PrintListsUnder(HWND window) {
  for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child != nullptr;
       child = FindWindowExA(window, child, nullptr, nullptr)) {
    char class_name[64] = {};
    GetClassNameA(child, class_name, sizeof class_name);
    if (lstrcmpiA(class_name, "ListBox") == 0) PrintRows(child);
    PrintListsUnder(child);
  }
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc != 2) {
    std::fputs("usage: list_rows HANDLE\n", stderr);
    return 2;
  }
  const auto window =
      reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::strtoul(argv[1], nullptr, 10)));
  if (!IsWindow(window)) return 2;
  PrintListsUnder(window);
  std::fflush(stdout);
  return 0;
}
