#pragma once
// The one waiting loop shared by every wait on the chat client: the pump and the sleep stay here,
// the condition stays with the caller.
#include <functional>

#include "base/event_loop.h"

namespace napwell {

// Runs passes until the condition holds or the deadline has passed; true when the condition held.
// A pass handles every pending event, then tests the condition. Between passes the loop sleeps
// until an event arrives, poll_interval has passed or the deadline comes, whichever is first.
bool PumpUntil(EventLoop& loop, const std::function<bool()>& condition,
               EventLoop::Clock::time_point deadline, EventLoop::Clock::duration poll_interval);

}  // namespace napwell
