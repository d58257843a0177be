#pragma once
// The user-interface thread's message queue as napwell's event pump.
#include "base/event_loop.h"

namespace napwell {

class Win32EventLoop final : public EventLoop {
 public:
  Clock::time_point Now() override { return Clock::now(); }
  void HandlePendingEvents() override;
  void SleepUntilEvent(Clock::time_point deadline) override;
  // The thread's message loop: handles events until WM_QUIT, whose exit code it returns.
  int Run();
};

}  // namespace napwell
