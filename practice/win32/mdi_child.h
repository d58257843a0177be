#pragma once
// The client's MDI children, all of class "AOL Child": chat rooms, the welcome window and instant
// message windows. Each window's C++ object is found through GWLP_USERDATA and owned by its window:
// it is deleted when the window is gone.
#include <windows.h>

#include <memory>
#include <string>

namespace practice {

inline constexpr wchar_t kChildClass[] = L"AOL Child";

class MdiChild {
 public:
  virtual ~MdiChild() = default;
  HWND window() const { return window_; }

 protected:
  // Creates the child controls, in child order.
  virtual void OnCreate() {}
  virtual void OnSize(int /*width*/, int /*height*/) {}
  // True when the command was handled.
  virtual bool OnCommand(int /*id*/, WORD /*code*/) { return false; }
  virtual void OnTimer(UINT_PTR /*id*/) {}
  // The window is being destroyed; its caption is still there.
  virtual void OnDestroy() {}

 private:
  friend LRESULT CALLBACK ChildProc(HWND, UINT, WPARAM, LPARAM);
  friend HWND OpenMdiChild(HWND, std::unique_ptr<MdiChild>, const std::wstring&, RECT);
  HWND window_ = nullptr;
};

void RegisterChildClass(HINSTANCE instance);
// Opens the child in the MDI area in front of the others; place and size in the area's pixels.
HWND OpenMdiChild(HWND mdi_area, std::unique_ptr<MdiChild> child, const std::wstring& caption,
                  RECT place);
// Asks the MDI area to destroy the child.
void CloseMdiChild(HWND child);

}  // namespace practice
