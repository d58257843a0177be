// Moves another program's top-level window, as any program can, without activating it or
// changing its size or place in the z-order:
//   move_window HANDLE LEFT TOP     (the handle in decimal, as the practice room lists it; the
//                                    outer top-left corner in screen pixels)
// Exits with 2 when the handle is not a window, 1 when the move failed.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: move_window HANDLE LEFT TOP\n", stderr);
    return 2;
  }
  const auto window =
      reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::strtoul(argv[1], nullptr, 10)));
  if (!IsWindow(window)) return 2;
  const int left = std::atoi(argv[2]);
  const int top = std::atoi(argv[3]);
  return SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)
             ? 0
             : 1;
}
