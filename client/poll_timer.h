#pragma once
// The timer that drives the chat scanner's polls, and the clock it reads, as the platform gives
// them.
#include <cstdint>

namespace napwell {

class PollTimer {
 public:
  virtual ~PollTimer() = default;
  // From now on fires every interval_ms, in place of any period set before; false when the system
  // set no timer.
  virtual bool Arm(unsigned interval_ms) = 0;
  virtual void Disarm() = 0;
  // Milliseconds on a clock that wraps (GetTickCount).
  virtual std::uint32_t NowMs() = 0;
};

}  // namespace napwell
