// Prints the text of the multi-line edit controls inside one top-level window of another program,
// as a screen reader or a testing tool reads it:
//   edit_text HANDLE     (the window's handle in decimal, as the practice room lists it)
// For each multi-line "Edit" child, depth first: "text TEXT", the text in UTF-8, read with
// WM_GETTEXTLENGTH and WM_GETTEXT; fields TAB-separated and escaped as the practice room escapes
// its events. Exits with 2 when the handle is not a window.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/win32/text_conversion.h"
#include "practice/event_line.h"

namespace {

void PrintText(HWND edit) {
  const LRESULT length = SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(length < 0 ? 1 : length + 1, L'\0');
  const LRESULT got =
      SendMessageW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(got < 0 ? 0 : got);
  std::fputs(practice::FormatEventLine({"text", napwell::WideToUtf8(text)}).c_str(), stdout);
}

void PrintTextsUnder(HWND window) {
  for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child != nullptr;
       child = FindWindowExA(window, child, nullptr, nullptr)) {
    char class_name[64] = {};
    GetClassNameA(child, class_name, sizeof class_name);
    if (lstrcmpiA(class_name, "Edit") == 0 && (GetWindowLongW(child, GWL_STYLE) & ES_MULTILINE)) {
      PrintText(child);
    }
    PrintTextsUnder(child);
  }
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc != 2) {
    std::fputs("usage: edit_text HANDLE\n", stderr);
    return 2;
  }
  const auto window =
      reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::strtoul(argv[1], nullptr, 10)));
  if (!IsWindow(window)) return 2;
  PrintTextsUnder(window);
  std::fflush(stdout);
  return 0;
}
