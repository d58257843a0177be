#pragma once
// A window's C++ object, kept in the window itself: stored at WM_NCCREATE and forgotten after
// WM_NCDESTROY, so that no message after the window's end reaches an object that may be gone.
// Every window class's procedure finds its object through WindowObject; a control of the system's
// classes keeps its owner through WindowSubclass (base/win32/window_subclass.h).
#include <windows.h>

namespace napwell {

// The object of the window for this message: at WM_NCCREATE the creation parameter is stored as
// it; WM_NCDESTROY still finds the object, which the window then forgets. Null before WM_NCCREATE
// and after WM_NCDESTROY.
template <typename T>
T* WindowObject(HWND window, UINT message, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* object = static_cast<T*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    return object;
  }
  auto* object = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return object;
}

// The same for a window whose creation parameter leads to the object (an MDI child's).
template <typename T, typename ObjectOfCreation>
T* WindowObject(HWND window, UINT message, LPARAM lparam, ObjectOfCreation object_of_creation) {
  if (message == WM_NCCREATE) {
    T* object = object_of_creation(*reinterpret_cast<const CREATESTRUCTW*>(lparam));
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    return object;
  }
  return WindowObject<T>(window, message, lparam);
}

}  // namespace napwell
