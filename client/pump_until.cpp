/*
 * Blocks its caller on a condition while the loop's events keep being handled.
 */
#include "client/pump_until.h"

namespace napwell {

bool PumpUntil(EventLoop& loop, const std::function<bool()>& condition,
               EventLoop::Clock::time_point deadline, EventLoop::Clock::duration poll_interval) {
  for (;;) {
    loop.HandlePendingEvents();
    if (condition()) return true;
    const auto now = loop.Now();
    // Checked after the condition, so a deadline already past still gets one pass.
    if (now >= deadline) return false;
    const auto remaining = deadline - now;
    loop.SleepUntilEvent(now + (poll_interval < remaining ? poll_interval : remaining));
  }
}

}  // namespace napwell
