#pragma once
// The room keeps text as ANSI bytes, as the client's windows receive it; its own windows are wide
// (base/win32/text_conversion.h converts between the two).
#include <windows.h>

#include <string>

namespace practice {

std::string WindowTextAnsi(HWND window);
std::string ClassNameAnsi(HWND window);
// A window handle as decimal text; handles are 32-bit values in 32- and 64-bit processes alike.
std::string HandleText(HWND window);

}  // namespace practice
