#include "practice/win32/busy_thread.h"

#include <string>

#include "practice/win32/event_output.h"

namespace practice {

void BusyThread::OnTranscriptRead(TranscriptMessage message) {
  const std::chrono::milliseconds delay = slow_reads_.DelayAt(std::chrono::steady_clock::now());
  if (delay.count() > 0) Sleep(static_cast<DWORD>(delay.count()));
  ++(message == TranscriptMessage::Length ? lengths_answered_ : texts_answered_);
}

void BusyThread::Hang(const practice::Hang& hang) {
  if (hang.after.count() == 0) return HangFor(hang.length);
  hang_to_come_ = hang.length;
  SetTimer(frame_.window(), kHangTimer,
           static_cast<UINT>(std::chrono::milliseconds(hang.after).count()), nullptr);
}

void BusyThread::OnHangTimer() {
  KillTimer(frame_.window(), kHangTimer);
  HangFor(hang_to_come_);
}

// Sleeping on the window thread is what a hung client does: nothing is answered, and messages
// posted meanwhile (commands from standard input among them) wait in the queue, in order.
void BusyThread::HangFor(std::chrono::seconds length) {
  EmitEvent({"hung", std::to_string(length.count())});
  Sleep(static_cast<DWORD>(std::chrono::milliseconds(length).count()));
  EmitEvent({"unhung"});
}

}  // namespace practice
