#include "client/win32/chat_scanner.h"

#include <windows.h>

#include <utility>

#include "base/win32/start_up_failure.h"
#include "base/win32/window_object.h"

namespace napwell {
namespace {

constexpr wchar_t kWindowClass[] = L"napwell.ChatScanner";
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollIntervalMs = 100;
// After a read that the client did not answer: a client that is busy or hung is asked again
// only after a second, so that napwell does not spend most of its time waiting on it.
constexpr UINT kUnansweredPollIntervalMs = 1000;
// While a line napwell typed has not shown, for at most two seconds after it was typed: the
// owner's next command may follow its echo closely, and in a room that repeats one command and its
// answer, the two must be read apart.
constexpr UINT kAwaitingEchoPollIntervalMs = 20;
constexpr DWORD kAwaitEchoAtMostMs = 2000;

LRESULT CALLBACK ScannerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Win32ChatScanner* scanner = WindowObject<Win32ChatScanner>(window, message, lparam);
  if (scanner != nullptr && message == WM_TIMER && wparam == kPollTimer) {
    scanner->OnPollTimer();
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

Win32ChatScanner::Win32ChatScanner(WindowOps& ops, ChatLineHandler handler)
    : core_(ops, std::move(handler)) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  window_ = CheckedStartUp(CreateWindowExW(0, MAKEINTATOM(ScannerWindowClass(instance)), L"", 0, 0,
                                           0, 0, 0, HWND_MESSAGE, nullptr, instance, this),
                           L"create the chat scanner's window");
}

Win32ChatScanner::~Win32ChatScanner() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void Win32ChatScanner::Start() {
  core_.Start();
  CheckedStartUp(SetTimer(window_, kPollTimer, kPollIntervalMs, nullptr),
                 L"start the chat scanner's timer");
  armed_interval_ms_ = kPollIntervalMs;
}

void Win32ChatScanner::Stop() {
  KillTimer(window_, kPollTimer);
  armed_interval_ms_ = 0;
  core_.Stop();
}

// The timer is armed once the read is over, and before the lines are raised, so that reads go on
// inside a handler's pause. A handler may stop the scanner; then the timer stays off.
void Win32ChatScanner::OnPollTimer() {
  const DWORD started = GetTickCount();
  const bool answered = core_.Read();
  if (!core_.watching()) {
    KillTimer(window_, kPollTimer);
    armed_interval_ms_ = 0;
    return;
  }
  UINT interval = kPollIntervalMs;
  if (!answered) {
    interval = kUnansweredPollIntervalMs;
  } else if (core_.AwaitingEcho() && GetTickCount() - last_line_said_ms_ < kAwaitEchoAtMostMs) {
    interval = kAwaitingEchoPollIntervalMs;
  }
  ArmPollTimer(interval, GetTickCount() - started >= kPollIntervalMs);
  core_.RaiseQueuedLines();
}

// A timer that keeps its period is left running, so that most polls cost no call to set it again.
// After a read that took a whole period or more it starts its period afresh: the next poll would be
// due at once, and a busy client would keep napwell waiting on it poll after poll. A read that
// merely spans a tick of the clock, as most do, leaves the timer alone.
void Win32ChatScanner::ArmPollTimer(unsigned interval_ms, bool restart) {
  if (!restart && interval_ms == armed_interval_ms_) return;
  SetTimer(window_, kPollTimer, interval_ms, nullptr);
  armed_interval_ms_ = interval_ms;
}

void Win32ChatScanner::NoteLineSaid(const std::string& text) {
  last_line_said_ms_ = GetTickCount();
  core_.NoteLineSaid(text);
  // At once, as the echo may show at once; then every 20 ms while it is due.
  if (core_.AwaitingEcho()) {
    SetTimer(window_, kPollTimer, kAwaitingEchoPollIntervalMs, nullptr);
    armed_interval_ms_ = kAwaitingEchoPollIntervalMs;
  }
}

}  // namespace napwell
