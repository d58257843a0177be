#pragma once
#include <windows.h>

namespace practice {

// Registers a window class with the arrow cursor, the application icon and a system-colour
// background.
void RegisterPlainClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, int background);

}  // namespace practice
