#include "base/win32/event_loop.h"

#include <windows.h>

namespace napwell {
namespace {

// A key for a window inside a control parent (each of napwell's windows) goes through the dialog
// manager: Tab and Shift+Tab move through the window's tab stops, and Enter and Escape, which a
// dialog would take as OK and Cancel, do nothing, since no window of napwell has those buttons.
void Dispatch(MSG& message) {
  if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (root && (GetWindowLongPtrW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) &&
        IsDialogMessageW(root, &message)) {
      return;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

// Handles what was pending when called, and stops at the first message that came later: a
// handler that is slow while new messages keep coming (a timer due again, input) must not keep a
// pause from checking its clock.
void Win32EventLoop::HandlePendingEvents() {
  const DWORD called = GetTickCount();
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    Dispatch(message);
    if (static_cast<LONG>(message.time - called) > 0) return;
  }
}

void Win32EventLoop::SleepUntilEvent(Clock::time_point deadline) {
  const auto now = Clock::now();
  if (deadline <= now) return;
  // Rounded up: a wait rounded down to 0 ms would return at once and the caller would spin
  // through the last fraction of a millisecond.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
  const DWORD timeout =
      ms < static_cast<long long>(INFINITE) ? static_cast<DWORD>(ms) : INFINITE - 1;
  MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void Win32EventLoop::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) != -1) Dispatch(message);
}

}  // namespace napwell
