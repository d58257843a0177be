#include "ui/win32/window_behaviours.h"

#include "base/win32/text_conversion.h"
#include "ui/settle_on_screen.h"
#include "ui/win32/twips_to_pixels.h"
#include "ui/win32/window_geometry.h"

namespace napwell {
namespace {
// SC_MOVE combined with HTCAPTION: the system's own move loop, as for a drag on a real caption.
constexpr WPARAM kMoveByCaption = 0xF012;
}  // namespace

void BeginWindowDrag(HWND window) {
  ReleaseCapture();
  SendMessageA(window, WM_SYSCOMMAND, kMoveByCaption, 0);
}

void SettleOnScreen(HWND window, EventLoop& loop) {
  Win32WindowGeometry geometry(window, loop);
  SettleOnScreen(geometry);
}

void DragAndSettle(HWND window, EventLoop& loop) {
  BeginWindowDrag(window);
  SettleOnScreen(window, loop);
}

void MakeTopmost(HWND window) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void SetOuterHeight(HWND window, double twips) {
  RECT outer;
  GetWindowRect(window, &outer);
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, Px(twips),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

// The shell adds and drops taskbar buttons when a window shows or hides, so the style changes
// while the window is hidden; the caller shows it again. The name is the button's text.
void HideAndSetTaskbarStyle(HWND window, bool button, const std::wstring& name) {
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  ShowWindow(window, SW_HIDE);
  SetWindowLongPtrW(window, GWL_EXSTYLE,
                    button ? (style & ~WS_EX_TOOLWINDOW) | WS_EX_APPWINDOW
                           : (style & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
  SetWindowTextW(window, name.c_str());
}

}  // namespace

void Minimize(HWND window, const std::string& name) {
  HideAndSetTaskbarStyle(window, true, Utf8ToWide(name));
  ShowWindow(window, SW_MINIMIZE);
}

bool HasTaskbarButton(HWND window) {
  return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW) != 0;
}

void DropTaskbarButton(HWND window) {
  if (!HasTaskbarButton(window) || IsIconic(window)) return;
  const bool visible = IsWindowVisible(window);
  // A restore by the person (the taskbar button) activated the window; one by ShowRestored did not.
  const bool foreground = GetForegroundWindow() == window;
  HideAndSetTaskbarStyle(window, false, L"");
  if (visible) ShowWindow(window, foreground ? SW_SHOW : SW_SHOWNA);
}

void ShowRestored(HWND window) {
  ShowWindow(window, IsIconic(window) ? SW_SHOWNOACTIVATE : SW_SHOWNA);
}

}  // namespace napwell
