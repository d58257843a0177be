#include "ui/win32/window_behaviours.h"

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

void Minimize(HWND window) { ShowWindow(window, SW_MINIMIZE); }

}  // namespace napwell
