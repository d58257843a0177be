#pragma once
// A window's C++ object, kept in the window itself: stored at WM_NCCREATE and forgotten after
// WM_NCDESTROY, so that no message after the window's end reaches an object that may be gone.
// Every window class's procedure finds its object through WindowObject; a control whose procedure
// is replaced keeps its object through SubclassedWindow.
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

// A control (made by a class of the system) whose procedure is replaced by its owner's. The
// control's own procedure comes back at WM_NCDESTROY, or when the owner ends first.
class SubclassedWindow {
 public:
  SubclassedWindow() = default;
  SubclassedWindow(const SubclassedWindow&) = delete;
  SubclassedWindow& operator=(const SubclassedWindow&) = delete;
  ~SubclassedWindow() { Restore(); }

  void Attach(HWND window, void* owner, WNDPROC procedure) {
    window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    own_procedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
  }
  // The owner of a window attached with this procedure; null for any other window.
  template <typename T>
  static T* Owner(HWND window, WNDPROC procedure) {
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(procedure)) {
      return nullptr;
    }
    return reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  }
  // Passes the message on to the control's own procedure; after WM_NCDESTROY, the window is gone.
  LRESULT CallOwnProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const WNDPROC own = own_procedure_;
    if (message == WM_NCDESTROY) Restore();
    return CallWindowProcW(own, window, message, wparam, lparam);
  }
  HWND window() const { return window_; }

 private:
  void Restore() {
    if (window_ == nullptr) return;
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own_procedure_));
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    window_ = nullptr;
  }

  HWND window_ = nullptr;
  WNDPROC own_procedure_ = nullptr;
};

}  // namespace napwell
