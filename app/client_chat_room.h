#pragma once
// The chat room the core talks to, on the client's windows.
#include <functional>
#include <string>
#include <utility>

#include "base/event_loop.h"
#include "client/send_and_wait.h"
#include "client/window_ops.h"
#include "core/ports.h"

namespace napwell {

class ClientChatRoom final : public ChatRoom {
 public:
  ClientChatRoom(WindowOps& ops, EventLoop& loop) : ops_(ops), loop_(loop) {}
  void SendChatLine(const std::string& line) override {
    if (napwell::SendChatLine(ops_, line) && line_said_) line_said_(line);
  }
  void WaitSeconds(int seconds) override { napwell::WaitSeconds(loop_, seconds); }
  // Called after each line that may show in the room.
  void OnLineSaid(std::function<void(const std::string& line)> observer) {
    line_said_ = std::move(observer);
  }

 private:
  WindowOps& ops_;
  EventLoop& loop_;
  std::function<void(const std::string& line)> line_said_;
};

}  // namespace napwell
