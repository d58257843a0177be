#include "client/win32/chat_scanner.h"

#include <windows.h>

#include <utility>

#include "base/win32/start_up_failure.h"
#include "base/win32/window_object.h"

namespace napwell {
namespace {

constexpr wchar_t kWindowClass[] = L"napwell.ChatScanner";
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kRoomMayHoldMore = WM_APP;

LRESULT CALLBACK ScannerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Win32ChatScanner* scanner = WindowObject<Win32ChatScanner>(window, message, lparam);
  if (scanner != nullptr && message == WM_TIMER && wparam == kPollTimer) {
    scanner->OnPollTimer();
    return 0;
  }
  if (scanner != nullptr && message == kRoomMayHoldMore) {
    scanner->OnRoomMayHoldMore();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Registered at the first scanner.
ATOM ScannerWindowClass(HINSTANCE instance) {
  static const ATOM atom = [instance] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = ScannerWindowProc;
    window_class.hInstance = instance;
    window_class.lpszClassName = kWindowClass;
    return CheckedStartUp(RegisterClassExW(&window_class), L"register the chat scanner's class");
  }();
  return atom;
}

}  // namespace

Win32ChatScanner::Win32ChatScanner(WindowOps& ops, ChatLineHandler handler,
                                   SpeakerCheck speaker_check)
    : poller_(ops, std::move(handler), std::move(speaker_check), *this) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  window_ = CheckedStartUp(CreateWindowExW(0, MAKEINTATOM(ScannerWindowClass(instance)), L"", 0, 0,
                                           0, 0, 0, HWND_MESSAGE, nullptr, instance, this),
                           L"create the chat scanner's window");
  CheckedStartUp(watcher_.Start(window_, kRoomMayHoldMore), L"start the chat scanner's watch");
}

Win32ChatScanner::~Win32ChatScanner() {
  // The thread is joined first, so it cannot post to a destroyed window.
  watcher_.End();
  if (window_ != nullptr) DestroyWindow(window_);
}

// After each read, the watcher compares with what it found.
void Win32ChatScanner::Start() {
  CheckedStartUp(poller_.Start(), L"start the chat scanner's timer");
  watcher_.Publish(poller_.LastRead());
}

void Win32ChatScanner::NoteLineSaid(const std::string& text, const std::string& displayed) {
  poller_.NoteLineSaid(text, displayed);
  watcher_.Publish(poller_.LastRead());
}

void Win32ChatScanner::OnPollTimer() {
  poller_.OnPollTimer();
  // Handlers may have run further polls inside the call above, so the read is fetched only now.
  watcher_.Publish(poller_.LastRead());
}

void Win32ChatScanner::OnRoomMayHoldMore() {
  // Cleared before the poll, so that the watcher can post again while a handler pauses inside it.
  watcher_.Taken();
  OnPollTimer();
}

bool Win32ChatScanner::Arm(unsigned interval_ms) {
  if (interval_ms == ScannerPoller::kPollIntervalMs) {
    KillTimer(window_, kPollTimer);
    watcher_.Watch(interval_ms);
    return true;
  }
  // One source at a time. SetTimer with the same id replaces the running timer and starts its
  // period afresh, which the poller's restart relies on.
  watcher_.Pause();
  return SetTimer(window_, kPollTimer, interval_ms, nullptr) != 0;
}

// A message already queued may still arrive after this; the poller checks core_.watching() before
// it arms again.
void Win32ChatScanner::Disarm() {
  watcher_.Pause();
  KillTimer(window_, kPollTimer);
}

// Wraps after about 49.7 days; the poller's unsigned differences stay right across the wrap.
std::uint32_t Win32ChatScanner::NowMs() { return GetTickCount(); }

}  // namespace napwell
