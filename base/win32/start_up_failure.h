#pragma once
// A step without which napwell cannot work (registering a window class, creating one of its
// windows made at start, starting the chat scanner's watch and timer) that fails tells the user
// what failed, with the system's reason, and ends napwell. A step that can be tried again later
// (the minute timer, the linker's window) does not end it.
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
