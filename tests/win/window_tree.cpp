// Prints the chat client's windows as any program sees them, with the plain ANSI window calls:
// every top-level "AOL Frame25" and "#32770" window and all its descendants, depth first in child
// order (FindWindowExA), one line each: depth, class and caption (GetWindowTextA), TAB-separated
// and escaped as the practice room escapes its events.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "practice/event_line.h"

namespace {

void PrintWindow(HWND window, int depth) {
  char class_name[256] = {};
  GetClassNameA(window, class_name, sizeof class_name);
  char caption[1024] = {};
  GetWindowTextA(window, caption, sizeof caption);
  std::fputs(practice::FormatEventLine({std::to_string(depth), class_name, caption}).c_str(),
             stdout);
  for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child != nullptr;
       child = FindWindowExA(window, child, nullptr, nullptr)) {
    PrintWindow(child, depth + 1);
  }
}

void PrintTopLevel(const char* class_name) {
  for (HWND window = FindWindowExA(nullptr, nullptr, class_name, nullptr); window != nullptr;
       window = FindWindowExA(nullptr, window, class_name, nullptr)) {
    PrintWindow(window, 0);
  }
}

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);
  PrintTopLevel("AOL Frame25");
  PrintTopLevel("#32770");
  std::fflush(stdout);
  return 0;
}
