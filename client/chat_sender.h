#pragma once
#include <functional>
#include <string>

#include "client/event_loop.h"
#include "client/window_ops.h"
#include "core/ports.h"

namespace napwell {

// Types the line into the current room's chat input box and presses Enter there; true when the
// client took both in time. The line may still never show in the room.
bool SendChatLine(WindowOps& ops, const std::string& line);
// Returns after the given seconds on the loop's steady clock, handling events meanwhile.
void WaitSeconds(EventLoop& loop, int seconds);

// The chat room the core talks to, on top of the two operations above.
class ClientChatRoom final : public ChatRoom {
 public:
  ClientChatRoom(WindowOps& ops, EventLoop& loop) : ops_(ops), loop_(loop) {}
  void SendChatLine(const std::string& line) override {
    if (napwell::SendChatLine(ops_, line) && line_said_) line_said_(line);
  }
  void WaitSeconds(int seconds) override { napwell::WaitSeconds(loop_, seconds); }
  // Called after each line that the client took.
  void OnLineSaid(std::function<void(const std::string& line)> observer) {
    line_said_ = std::move(observer);
  }

 private:
  WindowOps& ops_;
  EventLoop& loop_;
  std::function<void(const std::string& line)> line_said_;
};

}  // namespace napwell
