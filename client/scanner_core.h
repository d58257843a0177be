#pragma once
// The platform-free chat scanner: each poll reads the current room's transcript and raises one
// event per new complete line, in order.
//
// How it stays right beside a client on a network:
// - A read that the client does not answer in time is no read: it changes nothing; nor is an empty
//   text where the room had lines, since a client keeps an open room's lines. The first
//   answered read of a room is that room's history and raises nothing, so a room whose first reads
//   go unanswered (at start, after a room change) is never replayed. A poll that finds no room
//   is no read either: only another room is a room change.
// - New lines are found by content alone, by joining the last answered read to the new one (see
//   FirstNewLine); nothing depends on napwell's own lines showing up, nor on when the client echoes
//   them. napwell's own lines are lines of the room like any other.
// - Where the room repeats itself (a full room of one command and its answer), lines that came in
//   whole periods between two reads cannot be seen. So the room is read again right after napwell
//   types a line (NoteLineSaid): a client that shows the line at once then shows it one read at a
//   time, and the command said after it is read on its own. Until its line shows, the scanner
//   tells that it awaits an echo, so that it can be read more often meanwhile, and the line that
//   shows it is raised marked as an echo. A client may show a line as typed, with its markup, or
//   as a person reads it: either text is its echo.
// - A handler may pause and so run a poll inside itself. Lines are queued as they are read and
//   taken off the queue before they are raised, so nested polls neither repeat nor reorder them.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/room_watch.h"
#include "client/transcript.h"
#include "client/window_ops.h"

namespace napwell {

// A complete line said in the watched room, as the scanner raises it.
struct ScannedLine {
  std::string speaker;
  std::string text;
  // The line shows one that napwell typed: its own line, never the owner's command.
  bool echo = false;
  // The caption of the room it was said in.
  std::string room;
};

// The chat-line event.
using ChatLineHandler = std::function<void(const ScannedLine& line)>;

class ScannerCore {
 public:
  ScannerCore(WindowOps& ops, ChatLineHandler handler) : ops_(ops), handler_(std::move(handler)) {}

  // Begins watching the room found now; everything its first answered read holds is history.
  void Start();
  // Forgets the room, its lines and every line not yet raised.
  void Stop();
  // Reads the room found now and queues its new lines; does nothing unless started. False when a
  // room was found but its transcript gave no read: it did not answer in time, or answered
  // without the lines it had.
  bool Read();
  // Raises the queued lines, oldest first, until the queue is empty or watching stops.
  void RaiseQueuedLines();
  // napwell has typed the line into the room, as typed and as a person reads it: reads the room at
  // once (queueing, not raising), and awaits the line's echo until a line of either text shows.
  void NoteLineSaid(const std::string& text, const std::string& displayed);
  // Whether a line napwell typed has not shown yet (it may never show: the client can lose it).
  bool AwaitingEcho() const { return !awaiting_echo_.empty(); }
  bool HasQueuedLines() const { return !unraised_.empty(); }
  bool watching() const { return watching_; }
  // The last answered read of the watched room, for the question asked between polls.
  LastRoomRead LastRead() const;

 private:
  WindowHandle LocateWatchedRoom();
  void QueueNewLines(const std::vector<std::string>& current);

  WindowOps& ops_;
  ChatLineHandler handler_;
  bool watching_ = false;
  WindowHandle room_ = 0;
  // The MDI area room_ was found in, and room_'s transcript.
  WindowHandle mdi_area_ = 0;
  WindowHandle transcript_ = 0;
  // The last answered read of room_; none until the room has answered once.
  std::optional<std::vector<std::string>> last_read_;
  // The text of that read.
  std::string last_text_;
  // The caption of room_, read when it was found.
  std::string room_caption_;
  std::deque<ScannedLine> unraised_;
  // Lines napwell typed that have not shown yet, oldest first: as typed, and as read.
  struct TypedLine {
    std::string text;
    std::string displayed;
  };
  std::deque<TypedLine> awaiting_echo_;
};

}  // namespace napwell
