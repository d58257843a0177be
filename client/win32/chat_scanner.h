#pragma once
// The chat scanner on a window timer: a message-only window of its own polls the scanner core
// every 100 ms, and 100 ms after a read the client was slow to answer. A handler that pauses runs
// the pump, so a poll can run inside a handler.
#include "client/scanner_core.h"
#include "client/window_ops.h"

struct HWND__;

namespace napwell {

class Win32ChatScanner final {
 public:
  Win32ChatScanner(WindowOps& ops, ChatLineHandler handler);
  ~Win32ChatScanner();
  Win32ChatScanner(const Win32ChatScanner&) = delete;
  Win32ChatScanner& operator=(const Win32ChatScanner&) = delete;

  // Takes its first reading at once, then polls every 100 ms.
  void Start();
  void Stop();
  // napwell typed the line into the room: read at once, then more often until it shows.
  void NoteLineSaid(const std::string& text);
  void OnPollTimer();
  // Its message-only window, which polls.
  HWND__* window() const { return window_; }

 private:
  ScannerCore core_;
  HWND__* window_ = nullptr;
  // Sets the poll timer to the period unless it runs with it already and need not restart.
  void ArmPollTimer(unsigned interval_ms, bool restart);

  unsigned long last_line_said_ms_ = 0;
  unsigned armed_interval_ms_ = 0;  // 0 while the timer is off
};

}  // namespace napwell
