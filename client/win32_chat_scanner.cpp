/*
 * Drives the scanner core from a Win32 timer on a hidden message-only window. The window carries a
 * pointer to the core, and each timer message makes the core poll once. Ticks arrive only while
 * the thread that created the window dispatches messages.
 */
#include "client/win32_chat_scanner.h"

#include <windows.h>

#include <utility>

namespace napwell {
namespace {

constexpr wchar_t kWindowClass[] = L"napwell.ChatScanner";
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollIntervalMs = 100;

LRESULT CALLBACK ScannerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    // Falls through to DefWindowProcW, because returning 0 for WM_NCCREATE would make the window's
    // creation fail.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  } else if (message == WM_TIMER && wparam == kPollTimer) {
    if (auto* core = reinterpret_cast<ScannerCore*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      core->Poll();
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Registering again for a second scanner fails harmlessly: the class is already there.
void RegisterScannerWindowClass(HINSTANCE instance) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = ScannerWindowProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = kWindowClass;
  RegisterClassExW(&window_class);
}

}  // namespace

Win32ChatScanner::Win32ChatScanner(WindowOps& ops, ChatLineHandler handler)
    : core_(ops, std::move(handler)) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterScannerWindowClass(instance);
  // The window keeps the address of core_, so the scanner must stay at one place in memory while
  // the window exists.
  window_ = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                            &core_);
}

Win32ChatScanner::~Win32ChatScanner() {
  // Runs before core_ is destroyed, so no tick reaches a dead core; the window's timer goes with
  // it.
  if (window_ != nullptr) DestroyWindow(window_);
}

void Win32ChatScanner::Start() {
  core_.Start();
  SetTimer(window_, kPollTimer, kPollIntervalMs, nullptr);
}

void Win32ChatScanner::Stop() {
  KillTimer(window_, kPollTimer);
  core_.Stop();
}

}  // namespace napwell
