#pragma once
// The chat client as the interpreter sees it, reached through its windows.
#include <string>

#include "base/event_loop.h"
#include "client/window_ops.h"
#include "core/ports.h"

namespace napwell {

class WindowChatClient final : public ChatClient {
 public:
  WindowChatClient(WindowOps& ops, EventLoop& loop) : ops_(ops), loop_(loop) {}
  std::string ReadSignedOnName() override;
  void SetInstantMessagesOn() override;
  void SetInstantMessagesOff() override;

 private:
  WindowOps& ops_;
  EventLoop& loop_;
};

}  // namespace napwell
