#pragma once
// The client's message box: a top-level "#32770" dialog captioned "America Online" with a text and
// one "Button". The button is pressed by a click, or by WM_KEYDOWN then WM_KEYUP with VK_SPACE
// (posted ones included), and pressing it closes the box.
#include <windows.h>

#include <string>

#include "practice/win32/client_events.h"

namespace practice {

HWND OpenAmericaOnlineBox(HWND owner, const std::wstring& text, ClientEvents& events);

}  // namespace practice
