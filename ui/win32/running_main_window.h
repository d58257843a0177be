#pragma once
// napwell's main window as a second start of napwell finds it: the top-level window of napwell's
// own window class that bears the main window's mark.
#include <windows.h>

namespace napwell {

// Marks the window as napwell's main window.
void MarkAsMainWindow(HWND window);

// Brings the main window of the napwell that runs in this desktop to the front. A minimized one is
// restored as the taskbar's restore does it, at its place and roll state. A napwell still loading
// (its main window not yet shown) is left alone: its load ends by showing the window. Nothing here
// waits on the other napwell.
void BringRunningMainWindowToFront();

}  // namespace napwell
