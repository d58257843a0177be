#pragma once
// The user-interface thread's message queue as napwell's event pump.
#include "base/event_loop.h"

namespace napwell {

class Win32EventLoop final : public EventLoop {
 public:
  Clock::time_point Now() override { return Clock::now(); }
  void HandlePendingEvents() override;
  void SleepUntilEvent(Clock::time_point deadline) override;
  // The thread's message loop, for the rest of napwell's life: napwell ends inside a handler
  // (ExitProcess), and a WM_QUIT is one more message, as in a pause. Returns only when the thread's
  // message queue fails.
  void Run();
};

}  // namespace napwell
