// Prints the handle of the window in the foreground (GetForegroundWindow), in decimal as the
// practice room lists handles; 0 when no window is.
#include <windows.h>

#include <cstdint>
#include <cstdio>

int main() {
  std::printf("%lu\n",
              static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(GetForegroundWindow())));
  return 0;
}
