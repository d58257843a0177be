#pragma once
// The events that the room's windows report alike (see practice/command_table.h for them all).
#include <windows.h>

#include <chrono>
#include <string>

namespace practice {

// "opened HANDLE CLASS CAPTION"; nothing for no window.
void ReportOpened(HWND window);
// "closed HANDLE CLASS CAPTION", while the window's caption can still be read.
void ReportClosed(HWND window);
// "error TEXT".
void ReportError(const std::string& text);
// A moment on the room's steady clock as event text, so that tests can measure the time between
// events: when a line was typed, when it joined a transcript (before the room shows it).
std::string Microseconds(std::chrono::steady_clock::time_point moment);

}  // namespace practice
