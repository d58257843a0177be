#pragma once
// The client's window thread busy as on a network (network_commands.h: slowreads, hang): reads
// of a transcript answered late, and the thread answering nothing for a while. It also counts the
// transcript messages answered, for "reads".
#include <windows.h>

#include <chrono>

#include "practice/network_commands.h"
#include "practice/win32/client_events.h"
#include "practice/win32/frame.h"

namespace practice {

class BusyThread {
 public:
  static constexpr UINT_PTR kHangTimer = 3;  // of the frame's

  explicit BusyThread(const Frame& frame) : frame_(frame) {}

  void SetSlowReads(const SlowReads& slow_reads) { slow_reads_ = slow_reads; }
  // Waits as long as the slow reads ask, then counts the message answered.
  void OnTranscriptRead(TranscriptMessage message);
  // Hangs at once, or after the hang's delay.
  void Hang(const practice::Hang& hang);
  // The frame's timer fired: the hang to come begins.
  void OnHangTimer();
  unsigned long long lengths_answered() const { return lengths_answered_; }
  unsigned long long texts_answered() const { return texts_answered_; }

 private:
  void HangFor(std::chrono::seconds length);

  const Frame& frame_;
  SlowReads slow_reads_;
  std::chrono::seconds hang_to_come_{0};
  unsigned long long lengths_answered_ = 0;
  unsigned long long texts_answered_ = 0;
};

}  // namespace practice
