#include "ui/win32/running_main_window.h"

#include "ui/win32/label_host.h"

namespace napwell {
namespace {

// A window property: the system keeps it with the window, where other processes read it.
constexpr wchar_t kMainWindowMark[] = L"napwell.main-window";

HWND FindMarkedMainWindow() {
  for (HWND window = FindWindowExW(nullptr, nullptr, kNapwellWindowClass, nullptr);
       window != nullptr; window = FindWindowExW(nullptr, window, kNapwellWindowClass, nullptr)) {
    if (GetPropW(window, kMainWindowMark) != nullptr) return window;
  }
  return nullptr;
}

}  // namespace

void MarkAsMainWindow(HWND window) { SetPropW(window, kMainWindowMark, window); }

void BringRunningMainWindowToFront() {
  const HWND main = FindMarkedMainWindow();
  if (main == nullptr || !IsWindowVisible(main)) return;
  // Posted, as the taskbar does it: the other napwell restores the window on its own thread, and
  // this one goes on at once.
  if (IsIconic(main)) PostMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0);
  SetForegroundWindow(main);
}

}  // namespace napwell
