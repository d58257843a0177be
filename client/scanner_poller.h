#pragma once
// The chat scanner on a timer: each tick reads the room, sets when the next tick comes, then raises
// the new lines. It polls every 100 ms; every 20 ms for at most two seconds after napwell typed a
// line, while the line has not shown; and a second after a read the client did not answer.
#include <cstdint>
#include <string>
#include <utility>

#include "client/poll_timer.h"
#include "client/scanner_core.h"
#include "client/window_ops.h"

namespace napwell {

class ScannerPoller {
 public:
  static constexpr unsigned kPollIntervalMs = 100;
  // After a read that the client did not answer: a client that is busy or hung is asked again
  // only after a second, so that napwell does not spend most of its time waiting on it.
  static constexpr unsigned kUnansweredPollIntervalMs = 1000;
  // While a line napwell typed has not shown, for at most two seconds after it was typed: the
  // owner's next command may follow its echo closely, and in a room that repeats one command and
  // its answer, the two must be read apart.
  static constexpr unsigned kAwaitingEchoPollIntervalMs = 20;
  static constexpr std::uint32_t kAwaitEchoAtMostMs = 2000;

  ScannerPoller(WindowOps& ops, ChatLineHandler handler, SpeakerCheck speaker_check,
                PollTimer& timer)
      : core_(ops, std::move(handler), std::move(speaker_check)), timer_(timer) {}

  // Takes its first reading at once, then polls; false when the timer could not be set.
  bool Start();
  void Stop();
  // napwell typed the line into the room (as it typed it, and as a person reads it): read at once,
  // then more often until it shows.
  void NoteLineSaid(const std::string& text, const std::string& displayed);
  // The timer fired. The timer is set again once the read is over and before the lines are raised,
  // so that reads go on inside a handler's pause; a handler that stops the scanner leaves it off.
  void OnPollTimer();
  LastRoomRead LastRead() const { return core_.LastRead(); }

 private:
  void ArmPollTimer(unsigned interval_ms, bool restart);

  ScannerCore core_;
  PollTimer& timer_;
  std::uint32_t last_line_said_ms_ = 0;
  unsigned armed_interval_ms_ = 0;  // 0 while the timer is off
};

}  // namespace napwell
