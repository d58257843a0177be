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
  // napwell has said a line in the room, so the next read holds at least one more new line. In a
  // full room whose lines repeat (a command said over and over, each with its answer) a read can
  // otherwise look the same as the one before although lines came.
  void NoteLineSaid() { ++lines_said_since_read_; }

 private:
  WindowHandle LocateWatchedRoom();
  std::vector<std::string> ReadTranscript(WindowHandle room);
  void QueueNewLines(const std::vector<std::string>& current);
  void RaiseQueuedLines();

  WindowOps& ops_;
  ChatLineHandler handler_;
  bool watching_ = false;
  WindowHandle room_ = 0;
  std::vector<std::string> previous_read_;
  std::size_t lines_said_since_read_ = 0;
  std::deque<ChatLine> unraised_;
};

}  // namespace napwell
