// Sends another program's top-level window what the system or the shell sends it:
//   window_message cancelmode HANDLE   WM_CANCELMODE, as the system sends the active window when
//                                      another window takes the foreground in the middle of a press
//   window_message restore HANDLE      WM_SYSCOMMAND SC_RESTORE, as a click on the taskbar button
//                                      of a minimized window restores it
// The handle is in decimal, as the practice room lists it. Exits with 2 when the handle is not a
// window or the arguments are wrong, 1 when the message could not be delivered.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: window_message cancelmode|restore HANDLE\n", stderr);
    return 2;
  }
  const auto window =
      reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::strtoul(argv[2], nullptr, 10)));
  if (!IsWindow(window)) return 2;
  if (std::strcmp(argv[1], "cancelmode") == 0) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_CANCELMODE, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) ? 0
                                                                                             : 1;
  }
  if (std::strcmp(argv[1], "restore") == 0) {
    return PostMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
  }
  return 2;
}
