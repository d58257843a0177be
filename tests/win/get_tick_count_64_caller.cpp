// Imports GetTickCount64, which came with Windows Vista: the XP import check must report it.
#include <windows.h>

int main() { return GetTickCount64() == 0 ? 1 : 0; }
