#include "practice/win32/mdi_child.h"

#include "base/win32/window_object.h"
#include "practice/win32/window_class.h"

namespace practice {

LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  MdiChild* child =
      napwell::WindowObject<MdiChild>(window, message, lparam, [](const CREATESTRUCTW& create) {
        const auto* mdi_create = reinterpret_cast<const MDICREATESTRUCTW*>(create.lpCreateParams);
        return reinterpret_cast<MdiChild*>(mdi_create->lParam);
      });
  if (child == nullptr) return DefMDIChildProcW(window, message, wparam, lparam);
  if (message == WM_NCCREATE) child->window_ = window;
  switch (message) {
    case WM_CREATE:
      child->OnCreate();
      break;
    case WM_SIZE:
      child->OnSize(LOWORD(lparam), HIWORD(lparam));
      break;
    case WM_COMMAND:
      if (child->OnCommand(LOWORD(wparam), HIWORD(wparam))) return 0;
      break;
    case WM_TIMER:
      child->OnTimer(wparam);
      return 0;
    case WM_DESTROY:
      child->OnDestroy();
      break;
    case WM_NCDESTROY:
      delete child;
      break;
    default:
      break;
  }
  return DefMDIChildProcW(window, message, wparam, lparam);
}

void RegisterChildClass(HINSTANCE instance) {
  RegisterPlainClass(instance, kChildClass, ChildProc, COLOR_BTNFACE);
}

HWND OpenMdiChild(HWND mdi_area, std::unique_ptr<MdiChild> child, const std::wstring& caption,
                  RECT place) {
  MDICREATESTRUCTW create{};
  create.szClass = kChildClass;
  create.szTitle = caption.c_str();
  create.hOwner = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(mdi_area, GWLP_HINSTANCE));
  create.x = place.left;
  create.y = place.top;
  create.cx = place.right - place.left;
  create.cy = place.bottom - place.top;
  create.style = WS_CLIPCHILDREN;
  create.lParam = reinterpret_cast<LPARAM>(child.get());
  HWND window = reinterpret_cast<HWND>(
      SendMessageW(mdi_area, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
  if (window != nullptr) child.release();
  return window;
}

void CloseMdiChild(HWND child) {
  SendMessageW(GetParent(child), WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
}

}  // namespace practice
