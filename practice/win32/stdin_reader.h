#pragma once
// Reads standard input on a thread of its own and posts each line to the window, which handles it
// on the user-interface thread: kCommandLineMessage with a heap std::string in lParam that the
// window deletes, then kInputEndedMessage at the end of input.
#include <windows.h>

namespace practice {

inline constexpr UINT kCommandLineMessage = WM_APP + 1;
inline constexpr UINT kInputEndedMessage = WM_APP + 2;

// Does nothing when the process has no standard input.
void StartStdinReader(HWND window);

}  // namespace practice
