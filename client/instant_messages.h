#pragma once
#include <chrono>
#include <string>

#include "base/event_loop.h"
#include "client/window_ops.h"

namespace napwell {

// Sets the client's keyword box to the keyword, then types a space and Enter there; true when the
// client took the text and both keys in time.
bool EnterKeyword(WindowOps& ops, const std::string& keyword);

// How long each of the two waits of SendInstantMessage lasts at most, and how long it sleeps
// between passes when no event arrives.
struct InstantMessageTiming {
  std::chrono::milliseconds wait_bound{10000};
  std::chrono::milliseconds poll_interval{20};
};

// Opens an instant-message window with the keyword link, writes the message, presses send and
// dismisses the box the client answers with. It acts only on an instant-message window that opened
// after its keyword: those already open are the person's own and are never touched.
void SendInstantMessage(WindowOps& ops, EventLoop& loop, const std::string& recipient,
                        const std::string& message, InstantMessageTiming timing = {});
void SetInstantMessagesOn(WindowOps& ops, EventLoop& loop);
void SetInstantMessagesOff(WindowOps& ops, EventLoop& loop);

}  // namespace napwell
