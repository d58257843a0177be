#pragma once
// A control (made by a class of the system) whose messages go first to its owner's procedure, on
// the system's subclass chain (comctl32's SetWindowSubclass). The subclass is removed at
// WM_NCDESTROY, or when the owner ends first.
#include <windows.h>
// After windows.h, which it needs; for SUBCLASSPROC alone: the calls are found at run time.
#include <commctrl.h>

namespace napwell {

class WindowSubclass {
 public:
  WindowSubclass() = default;
  WindowSubclass(const WindowSubclass&) = delete;
  WindowSubclass& operator=(const WindowSubclass&) = delete;
  ~WindowSubclass() { Remove(); }

  // The procedure gets the owner as its last argument. False when the system's subclass calls
  // cannot be found or the system refuses the subclass (GetLastError tells why).
  bool Attach(HWND window, SUBCLASSPROC procedure, void* owner);
  // The owner of a window attached with this procedure; null for any other window.
  template <typename T>
  static T* Owner(HWND window, SUBCLASSPROC procedure) {
    return static_cast<T*>(OwnerOf(window, procedure));
  }
  // From within the procedure only: passes the message on to the next procedure of the chain. At
  // WM_NCDESTROY the subclass is removed first, as the window is about to be gone.
  LRESULT CallNext(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  HWND window() const { return window_; }

 private:
  static void* OwnerOf(HWND window, SUBCLASSPROC procedure);
  void Remove();

  HWND window_ = nullptr;
  SUBCLASSPROC procedure_ = nullptr;
};

}  // namespace napwell
