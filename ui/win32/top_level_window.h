#pragma once
// One of napwell's top-level windows, on a label host (label_host.h) with no parent: it is hidden
// by its view, never closed; when it becomes active it gives the keyboard back to the control that
// had it; a restore through a taskbar button leaves it without the button again; and its timers'
// messages go to them.
#include <windows.h>

#include <optional>
#include <vector>

#include "ui/win32/label_host.h"

namespace napwell {

class WindowTimer;

class TopLevelWindow final : private WindowMessages {
 public:
  explicit TopLevelWindow(LabelHostLook look) : surface_(std::move(look), this) {}

  // False when the system made no window; the rectangle is the outer one, in pixels.
  bool Create(DWORD style, DWORD ex_style, const RECT& rect);
  HWND hwnd() const { return surface_.hwnd(); }
  // The labels, frames and controls on the window's own surface.
  LabelHost& surface() { return surface_; }
  const LabelHost& surface() const { return surface_; }
  // A timer of this window: its WM_TIMER messages go to it.
  void Attach(WindowTimer& timer);

 private:
  std::optional<LRESULT> Handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  void RememberFocus();
  void RestoreFocus();

  std::vector<WindowTimer*> timers_;
  HWND focus_when_left_ = nullptr;  // the control inside that had the keyboard
  // Last, so that its window goes first, while what its messages use is still here.
  LabelHost surface_;
};

}  // namespace napwell
