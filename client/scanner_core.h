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
//   tells that it awaits an echo, so that it can be read more often meanwhile.
// - napwell's own lines are known by what napwell did, never by text alone: a line is the echo of
//   a line napwell typed only when the signed-on user said it, after napwell typed it, in the room
//   it was typed in, within kEchoAwaitedAtMostMs, and it shows that line as a client may show it
//   (echo_text.h). Each line typed marks one such line at most, the first; lines typed before it
//   and still awaited are taken as lost, since the host echoes in the order typed. Lines of anyone
//   else never take or use up an awaited echo. While the signed-on name cannot be read, a line of
//   any speaker may be the echo: nobody is obeyed then anyway, and napwell's own line is still
//   known for its own.
// - A handler may pause and so run a poll inside itself. Lines are queued as they are read and
//   taken off the queue before they are raised, so nested polls neither repeat nor reorder them.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/echo_text.h"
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

// Who said a line, as far as the signed-on screen name tells it.
enum class Speaker { SignedOnUser, SomeoneElse, Unknown };
// Tells it for a speaker, by the same rule as the owner check.
using SpeakerCheck = std::function<Speaker(const std::string& speaker)>;

class ScannerCore {
 public:
  // A client's host echoes what its user typed within a few seconds; an echo later than this is
  // taken as lost, so that a lost line of napwell's cannot swallow the owner's command for long.
  static constexpr std::uint32_t kEchoAwaitedAtMostMs = 10000;

  ScannerCore(WindowOps& ops, ChatLineHandler handler, SpeakerCheck speaker_check)
      : ops_(ops), handler_(std::move(handler)), speaker_check_(std::move(speaker_check)) {}

  // Begins watching the room found now; everything its first answered read holds is history.
  // `now_ms` here and below: milliseconds on a clock that wraps.
  void Start(std::uint32_t now_ms);
  // Forgets the room, its lines and every line not yet raised.
  void Stop();
  // Reads the room found now and queues its new lines; does nothing unless started. False when a
  // room was found but its transcript gave no read: it did not answer in time, or answered
  // without the lines it had.
  bool Read(std::uint32_t now_ms);
  // Raises the queued lines, oldest first, until the queue is empty or watching stops.
  void RaiseQueuedLines();
  // napwell has typed the line into the room (the client may still take it), as typed and as a
  // person reads it: reads the room at once (queueing, not raising), and awaits the line's echo.
  void NoteLineSaid(const std::string& text, const std::string& displayed, std::uint32_t now_ms);
  // Whether a line napwell typed has not shown yet (it may never show: the client can lose it).
  bool AwaitingEcho() const { return !awaiting_echo_.empty(); }
  bool HasQueuedLines() const { return !unraised_.empty(); }
  bool watching() const { return watching_; }
  // The last answered read of the watched room, for the question asked between polls.
  LastRoomRead LastRead() const;

 private:
  WindowHandle LocateWatchedRoom();
  // Watches `room` from its next answered read on, which is its history.
  void EnterRoom(WindowHandle room);
  void QueueNewLines(const std::vector<std::string>& current, std::uint32_t now_ms);
  // Whether the line is the echo of a line napwell typed; uses that line up.
  bool TakeEcho(const ChatLine& line, std::uint32_t now_ms);

  WindowOps& ops_;
  ChatLineHandler handler_;
  SpeakerCheck speaker_check_;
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
  // Lines napwell typed that have not shown yet, oldest first: as typed, as a person reads it,
  // the room typed into and when.
  struct TypedLine {
    EchoText text;
    EchoText displayed;
    WindowHandle room;
    std::uint32_t typed_ms;
  };
  std::deque<TypedLine> awaiting_echo_;
};

}  // namespace napwell
