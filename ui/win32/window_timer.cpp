#include "ui/win32/window_timer.h"

#include "base/win32/start_up_failure.h"

namespace napwell {

void WindowTimer::Attach(HWND window, UINT_PTR id) {
  window_ = window;
  id_ = id;
}

void WindowTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    CheckedStartUp(SetTimer(window_, id_, interval_ms_, nullptr), L"start a timer");
  } else {
    KillTimer(window_, id_);
  }
}

void WindowTimer::OnTimerMessage() {
  if (enabled_ && elapsed_) elapsed_();
}

}  // namespace napwell
