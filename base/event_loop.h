#pragma once
// The user interface's event pump and a steady clock, behind an interface so that pauses and waits
// can be driven by a fake and a handler can be run inside a pause in tests.
#include <chrono>

namespace napwell {

class EventLoop {
 public:
  using Clock = std::chrono::steady_clock;
  virtual ~EventLoop() = default;
  virtual Clock::time_point Now() = 0;
  // Handles every pending event once; handlers may run nested pauses or end the program.
  virtual void HandlePendingEvents() = 0;
  // Sleeps until an event is pending or the deadline has passed, without handling anything.
  virtual void SleepUntilEvent(Clock::time_point deadline) = 0;
};

}  // namespace napwell
