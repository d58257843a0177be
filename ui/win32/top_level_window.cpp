#include "ui/win32/top_level_window.h"

#include "ui/win32/window_behaviours.h"
#include "ui/win32/window_timer.h"

namespace napwell {
namespace {

constexpr UINT kDropTaskbarButton = WM_APP + 1;

}  // namespace

bool TopLevelWindow::Create(DWORD style, DWORD ex_style, const RECT& rect) {
  return surface_.Create(nullptr, style, ex_style, rect);
}

void TopLevelWindow::Attach(WindowTimer& timer) {
  timers_.push_back(&timer);
  timer.Attach(hwnd(), timers_.size());
}

std::optional<LRESULT> TopLevelWindow::Handle(UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_SIZE:
      // After the restore has run to its end.
      if (wparam != SIZE_MINIMIZED && HasTaskbarButton(hwnd())) {
        PostMessageW(hwnd(), kDropTaskbarButton, 0, 0);
      }
      return std::nullopt;
    case kDropTaskbarButton:
      DropTaskbarButton(hwnd());
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        RememberFocus();
      } else if (!HIWORD(wparam)) {
        RestoreFocus();
      }
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case WM_TIMER:
      if (wparam >= 1 && wparam <= timers_.size()) timers_[wparam - 1]->OnTimerMessage();
      return 0;
  }
  return std::nullopt;
}

void TopLevelWindow::RememberFocus() {
  const HWND focus = GetFocus();
  if (focus && IsChild(hwnd(), focus)) focus_when_left_ = focus;
}

// A window that becomes active, by a click anywhere on it (its title bar too) or by showing, gives
// the keyboard back to the control that had it when the window was left, or else to its first tab
// stop that takes typing (the handle box, the site name box after the linker's title picture, the
// list), so that what is typed goes into a box.
void TopLevelWindow::RestoreFocus() {
  HWND target = focus_when_left_;
  if (!target || !IsChild(hwnd(), target) || !IsWindowVisible(target)) {
    target = GetNextDlgTabItem(hwnd(), nullptr, FALSE);
    if (target && LabelHost::IsLabelHost(target)) target = GetNextDlgTabItem(hwnd(), target, FALSE);
  }
  if (target && IsChild(hwnd(), target)) SetFocus(target);
}

}  // namespace napwell
