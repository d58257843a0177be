// The foreground window, as any program sees it or sets it:
//   foreground_window            prints the foreground window's handle in decimal (0: none)
//   foreground_window HANDLE     brings that window to the foreground, as a click on it would, and
//                                returns once it is there
// The handle is in decimal, as the practice room lists it. Exits with 2 when the handle is not a
// window or the arguments are wrong, 1 when the window did not come to the foreground within five
// seconds.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc == 1) {
    std::printf("%lu\n", static_cast<unsigned long>(
                             reinterpret_cast<std::uintptr_t>(GetForegroundWindow())));
    return 0;
  }
  if (argc != 2) {
    std::fputs("usage: foreground_window [HANDLE]\n", stderr);
    return 2;
  }
  const auto window =
      reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::strtoul(argv[1], nullptr, 10)));
  if (!IsWindow(window)) return 2;
  if (!SetForegroundWindow(window)) return 1;
  // The window's own thread takes the activation when it handles the system's message, which
  // tells no other program: look again until it has.
  for (int look = 0; look < 500; ++look) {
    if (GetForegroundWindow() == window) return 0;
    Sleep(10);
  }
  return 1;
}
