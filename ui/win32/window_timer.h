#pragma once
// A window timer with an enabled flag of its own: a WM_TIMER that arrives while it is off (another
// program can post one) does nothing.
#include <windows.h>

#include <functional>

namespace napwell {

class WindowTimer {
 public:
  WindowTimer(UINT interval_ms, std::function<void()> elapsed)
      : interval_ms_(interval_ms), elapsed_(std::move(elapsed)) {}
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;

  void Attach(HWND window, UINT_PTR id);
  // Switching it on while it runs keeps the interval that is running. A timer that the system
  // cannot start stays off.
  void SetEnabled(bool enabled);
  void OnTimerMessage();

 private:
  UINT interval_ms_;
  std::function<void()> elapsed_;
  HWND window_ = nullptr;
  UINT_PTR id_ = 0;
  bool enabled_ = false;
};

}  // namespace napwell
