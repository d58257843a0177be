#include "client/send_and_wait.h"

#include <chrono>

#include "client/lookups.h"
#include "client/pump_until.h"

namespace napwell {

bool SendChatLine(WindowOps& ops, const std::string& line) {
  const WindowHandle input_box = FindInputBox(ops, LocateChatRoom(ops));
  // Enter goes only to a box that holds the line: one that did not take it in time may hold
  // whatever the person at the keyboard was typing. An Enter the client did not answer in time
  // is still in its queue and may say the line later.
  if (!ops.SendSetText(input_box, line)) return false;
  ops.SendMessageA(input_box, wm::kChar, 13, 0);
  return true;
}

void WaitSeconds(EventLoop& loop, int seconds) {
  const auto deadline = loop.Now() + std::chrono::seconds(seconds);
  const auto elapsed = [&] { return loop.Now() >= deadline; };
  if (elapsed()) return;
  PumpUntil(loop, elapsed, deadline, EventLoop::Clock::duration::max());
}

}  // namespace napwell
