// Imports GetTickCount64, which came with Windows Vista: the XP import check must report it. The
// build targets XP, whose headers do not declare it.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600
#include <windows.h>

int main() { return GetTickCount64() == 0 ? 1 : 0; }
