#include "client/scanner_poller.h"

namespace napwell {

bool ScannerPoller::Start() {
  core_.Start(timer_.NowMs());
  armed_interval_ms_ = kPollIntervalMs;
  return timer_.Arm(kPollIntervalMs);
}

void ScannerPoller::Stop() {
  timer_.Disarm();
  armed_interval_ms_ = 0;
  core_.Stop();
}

void ScannerPoller::OnPollTimer() {
  const std::uint32_t started = timer_.NowMs();
  const bool answered = core_.Read(started);
  if (!core_.watching()) {
    timer_.Disarm();
    armed_interval_ms_ = 0;
    return;
  }
  unsigned interval = kPollIntervalMs;
  if (!answered) {
    interval = kUnansweredPollIntervalMs;
  } else if (core_.AwaitingEcho() && timer_.NowMs() - last_line_said_ms_ < kAwaitEchoAtMostMs) {
    interval = kAwaitingEchoPollIntervalMs;
  }
  ArmPollTimer(interval, timer_.NowMs() - started >= kPollIntervalMs);
  core_.RaiseQueuedLines();
}

// A timer that keeps its period is left running, so that most polls cost no call to set it again.
// After a read that took a whole period or more it starts its period afresh: the next poll would be
// due at once, and a busy client would keep napwell waiting on it poll after poll. A read that
// merely spans a tick of the clock, as most do, leaves the timer alone.
void ScannerPoller::ArmPollTimer(unsigned interval_ms, bool restart) {
  if (!restart && interval_ms == armed_interval_ms_) return;
  timer_.Arm(interval_ms);
  armed_interval_ms_ = interval_ms;
}

void ScannerPoller::NoteLineSaid(const std::string& text, const std::string& displayed) {
  last_line_said_ms_ = timer_.NowMs();
  core_.NoteLineSaid(text, displayed, last_line_said_ms_);
  // At once, as the echo may show at once; then every 20 ms while it is due. Lines that this read
  // found before napwell's own (the owner's command, said just before) are raised by the poll
  // 20 ms on: the question asked between polls compares with this very read and sees nothing new.
  if (core_.AwaitingEcho() || core_.HasQueuedLines()) {
    ArmPollTimer(kAwaitingEchoPollIntervalMs, true);
  }
}

}  // namespace napwell
