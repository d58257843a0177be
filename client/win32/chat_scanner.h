#pragma once
// The chat scanner on the UI thread: a message-only window of its own receives the polls. At the
// 100 ms period the room watcher's thread asks between polls and posts a poll only when the room
// may hold more; the shorter and longer periods run on a window timer. A handler that pauses runs
// the pump, so a poll can run inside a handler.
#include <cstdint>
#include <string>

#include "client/poll_timer.h"
#include "client/scanner_poller.h"
#include "client/win32/room_watcher.h"
#include "client/window_ops.h"

struct HWND__;

namespace napwell {

class Win32ChatScanner final : private PollTimer {
 public:
  Win32ChatScanner(WindowOps& ops, ChatLineHandler handler, SpeakerCheck speaker_check);
  ~Win32ChatScanner() override;
  Win32ChatScanner(const Win32ChatScanner&) = delete;
  Win32ChatScanner& operator=(const Win32ChatScanner&) = delete;

  // Ends napwell when its polls cannot be set going: it is part of starting napwell.
  void Start();
  void Stop() { poller_.Stop(); }
  void NoteLineSaid(const std::string& text, const std::string& displayed);
  void OnPollTimer();
  void OnRoomMayHoldMore();
  // Its message-only window, which polls.
  HWND__* window() const { return window_; }

 private:
  bool Arm(unsigned interval_ms) override;
  void Disarm() override;
  std::uint32_t NowMs() override;

  HWND__* window_ = nullptr;
  ScannerPoller poller_;
  RoomWatcher watcher_;
};

}  // namespace napwell
