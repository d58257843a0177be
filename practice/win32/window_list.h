#pragma once
// Reports every top-level window of the display, of every process, in z-order (frontmost first):
// one "window" event each (handle, process id, class, caption, left, top, width, height in
// pixels, then visible, minimized, topmost and taskbar as 0 or 1), then "windows" with the count.
namespace practice {

void EmitWindowList();

}  // namespace practice
