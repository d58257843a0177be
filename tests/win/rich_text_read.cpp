// Reads a rich-text control (RichEdit 2.0) through napwell's Win32 window operations twice, as the
// chat scanner reads a room's transcript: once to size its buffer, then after the control grew so
// that a paragraph's CR LF falls on the buffer's last characters, where the control leaves the
// CR LF out rather than split it. Prints "same" when the second read returned the control's whole
// text, else "cut COPIED of LENGTH". Exits with 2 when the control could not be made.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <richedit.h>

#include <cstdio>
#include <optional>
#include <string>

#include "client/read_buffer_size.h"
#include "client/win32/window_ops.h"

namespace {

// The control's text whose read (each paragraph end as CR LF) is `read_length` characters long
// and ends in a paragraph end.
std::wstring TextReadAs(std::size_t read_length) {
  const std::wstring line = L"Buddy:\tline\r";  // 13 characters read
  std::wstring text;
  std::size_t read = 0;
  while (read + 2 * (line.size() + 1) <= read_length) {
    text += line;
    read += line.size() + 1;
  }
  text += L"Buddy:\t" + std::wstring(read_length - read - 9, L'x') + L"\r";
  return text;
}

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);
  if (LoadLibraryW(L"riched20.dll") == nullptr) return 2;
  const HWND box = CreateWindowExW(0, RICHEDIT_CLASSW, L"", ES_MULTILINE, 0, 0, 400, 300, nullptr,
                                   nullptr, nullptr, nullptr);
  if (box == nullptr) return 2;
  SendMessageW(box, EM_EXLIMITTEXT, 0, 1 << 20);
  const std::wstring first = L"Buddy:\tfirst\r";
  SetWindowTextW(box, first.c_str());

  napwell::Win32WindowOps ops;
  const auto window = reinterpret_cast<napwell::WindowHandle>(box);
  if (!ops.ReadTextByMessage(window)) return 2;
  // A read's text holds each paragraph end as CR LF: one character more than the control's own.
  const std::size_t first_length = first.size() + 1;
  const std::size_t buffer = *napwell::ReadBufferSize(first_length);
  // A text one character longer than the buffer holds but for its null, ending in a paragraph
  // end: its CR LF takes the buffer's last place and the one past it.
  SetWindowTextW(box, TextReadAs(buffer).c_str());

  const auto length = static_cast<std::size_t>(GetWindowTextLengthA(box));
  const std::optional<std::string> read = ops.ReadTextByMessage(window);
  if (read && read->size() == length) {
    std::puts("same");
  } else {
    std::printf("cut %zu of %zu\n", read ? read->size() : 0, length);
  }
  return 0;
}
