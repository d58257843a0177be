#include "ui/win32/window_timer.h"

namespace napwell {

void WindowTimer::Attach(HWND window, UINT_PTR id) {
  window_ = window;
  id_ = id;
}

void WindowTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (enabled) {
    // A timer the system cannot start stays off, so that the next switch on tries again.
    enabled_ = SetTimer(window_, id_, interval_ms_, nullptr) != 0;
  } else {
    enabled_ = false;
    KillTimer(window_, id_);
  }
}

void WindowTimer::OnTimerMessage() {
  if (enabled_ && elapsed_) elapsed_();
}

}  // namespace napwell
