// Imports GetTickCount64, which came with Windows Vista: the XP import check must report it. It
// asks for Vista's headers itself, so that they declare it whatever the toolchain's default.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600
#include <windows.h>

int main() { return GetTickCount64() == 0 ? 1 : 0; }
