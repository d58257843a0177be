#pragma once
// The platform-free chat scanner: each poll reads the current room's transcript and raises one
// event per new complete line, in order. A handler may pause and so run a poll inside itself;
// lines are taken off the queue before they are raised, so nested polls neither repeat nor
// reorder them.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "client/chat_scanner.h"
#include "client/transcript.h"
#include "client/window_ops.h"

namespace napwell {

class ScannerCore {
 public:
  ScannerCore(WindowOps& ops, ChatLineHandler handler)
      : ops_(ops), handler_(std::move(handler)) {}

  // Reads the room found now; every line it holds is history.
  void Start();
  // Forgets the room, its lines and every line not yet raised.
  void Stop();
  // Reads the room found now and raises its new lines; does nothing unless started.
  void Poll();

 private:
  std::vector<std::string> ReadTranscript(WindowHandle room);
  void QueueNewLines(const std::vector<std::string>& current);
  void RaiseQueuedLines();

  WindowOps& ops_;
  ChatLineHandler handler_;
  bool watching_ = false;
  WindowHandle room_ = 0;
  std::vector<std::string> previous_read_;
  std::deque<ChatLine> unraised_;
};

}  // namespace napwell
