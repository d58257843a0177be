#pragma once
// A step without which napwell cannot work (registering a window class, creating a window, starting
// a timer) that fails, at start-up or at any time after it, tells the user what failed, with the
// system's reason, and ends napwell.
#include <windows.h>

namespace napwell {

// Shows "napwell could not WHAT: REASON" (the text of GetLastError) and ends napwell with exit
// code 1.
[[noreturn]] void FailStartUp(const wchar_t* what);

// The value when it is non-zero; else FailStartUp(what).
template <typename T>
T CheckedStartUp(T value, const wchar_t* what) {
  if (!value) FailStartUp(what);
  return value;
}

}  // namespace napwell
