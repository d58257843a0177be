#pragma once
// The test display as the X server sees it. Wine maps each shown top-level window of a Windows
// program to an X window whose class name is the program's exe name, so a test can see a
// program's windows appear with no Windows program of its own running. The keyboard layout is
// the display's; Wine reads it when its first program on the display starts.
#include <chrono>
#include <string>

namespace e2e {

// The number of mapped X windows whose class name is this (e.g. "napwell.exe").
int CountShownXWindows(const std::string& display, const std::string& class_name);
// Waits until at least `count` of them are shown; false when they are not within the timeout.
bool WaitForShownXWindows(const std::string& display, const std::string& class_name, int count,
                          std::chrono::milliseconds timeout);

// Sets the display's keyboard layout (e.g. "ru"), so that xdotool types that layout's characters
// with keys that hold them instead of keys remapped on the fly, which Wine may read too late.
bool SetKeyboardLayout(const std::string& display, const std::string& layout);

}  // namespace e2e
