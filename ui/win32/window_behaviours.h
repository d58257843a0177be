#pragma once
// What the three captionless windows share: dragging, settling on screen, staying on top,
// rolling and minimizing.
#include <windows.h>

#include "base/event_loop.h"

namespace napwell {

// Lets the user move the window with the mouse; returns when the button is released.
void BeginWindowDrag(HWND window);
// SettleOnScreen on the window's outer rectangle; events are handled before every step.
void SettleOnScreen(HWND window, EventLoop& loop);
// The drag handler of every drag source: BeginWindowDrag, then SettleOnScreen.
void DragAndSettle(HWND window, EventLoop& loop);
void MakeTopmost(HWND window);
// Sets the outer height (frame included), in twips.
void SetOuterHeight(HWND window, double twips);
void Minimize(HWND window);

}  // namespace napwell
