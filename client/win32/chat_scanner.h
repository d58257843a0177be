#pragma once
// The chat scanner on a window timer: a message-only window of its own receives the poll timer's
// ticks. A handler that pauses runs the pump, so a poll can run inside a handler.
#include <cstdint>
#include <string>

#include "client/poll_timer.h"
#include "client/scanner_poller.h"
#include "client/window_ops.h"

struct HWND__;

namespace napwell {

class Win32ChatScanner final : private PollTimer {
 public:
  Win32ChatScanner(WindowOps& ops, ChatLineHandler handler);
  ~Win32ChatScanner() override;
  Win32ChatScanner(const Win32ChatScanner&) = delete;
  Win32ChatScanner& operator=(const Win32ChatScanner&) = delete;

  // Ends napwell when the system gives it no timer: it is part of starting napwell.
  void Start();
  void Stop() { poller_.Stop(); }
  void NoteLineSaid(const std::string& text, const std::string& displayed) {
    poller_.NoteLineSaid(text, displayed);
  }
  void OnPollTimer() { poller_.OnPollTimer(); }
  // Its message-only window, which polls.
  HWND__* window() const { return window_; }

 private:
  bool Arm(unsigned interval_ms) override;
  void Disarm() override;
  std::uint32_t NowMs() override;

  HWND__* window_ = nullptr;
  ScannerPoller poller_;
};

}  // namespace napwell
