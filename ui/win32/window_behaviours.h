#pragma once
// What napwell's four captionless windows share: dragging, settling on screen, staying on top,
// rolling and minimizing.
#include <windows.h>

#include <string>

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
// Minimizes the window. A napwell window is a tool window without a taskbar button, and a shell
// that shows minimized windows only through their taskbar buttons would leave no way back: while
// minimized, it has a button with `name` and napwell's icon, which restores it.
void Minimize(HWND window, const std::string& name);
// Whether the window is one that Minimize gave a taskbar button.
bool HasTaskbarButton(HWND window);
// Makes a window that is no longer minimized a tool window again, without a taskbar button; the
// foreground stays where it was.
void DropTaskbarButton(HWND window);
// Shows the window, restoring it when it is minimized, at its place and height, without taking
// the activation from the window the person is using: napwell shows its windows on a command
// typed into the room, or when idling stops, while the person may be typing somewhere.
void ShowRestored(HWND window);

}  // namespace napwell
