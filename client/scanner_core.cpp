#include "client/scanner_core.h"

#include <algorithm>
#include <utility>

#include "client/child_windows.h"
#include "client/client_windows.h"
#include "client/lookups.h"

namespace napwell {

void ScannerCore::Start(std::uint32_t now_ms) {
  Stop();
  watching_ = true;
  Read(now_ms);
}

void ScannerCore::Stop() {
  watching_ = false;
  room_ = 0;
  last_read_.reset();
  unraised_.clear();
  awaiting_echo_.clear();
}

void ScannerCore::NoteLineSaid(const std::string& text, const std::string& displayed,
                               std::uint32_t now_ms) {
  if (!watching_) return;
  // The line went into the room found now: a room change that no poll has seen yet is taken
  // first, so that it does not drop the line just typed.
  const WindowHandle room = LocateWatchedRoom();
  if (room != 0 && room != room_) EnterRoom(room);
  // Lines the client lost are never seen, and forgotten after kEchoAwaitedAtMostMs; past that
  // many, the oldest first.
  constexpr std::size_t kMostAwaited = 64;
  if (awaiting_echo_.size() == kMostAwaited) awaiting_echo_.pop_front();
  awaiting_echo_.push_back({EchoText(text), EchoText(displayed), room_, now_ms});
  Read(now_ms);
}

void ScannerCore::EnterRoom(WindowHandle room) {
  room_ = room;
  room_caption_ = ReadWindowCaption(ops_, room);
  transcript_ = FindTranscript(ops_, room);
  last_read_.reset();
  // Lines typed into the room left never show here.
  std::erase_if(awaiting_echo_, [room](const TypedLine& typed) { return typed.room != room; });
}

bool ScannerCore::Read(std::uint32_t now_ms) {
  if (!watching_) return true;
  const WindowHandle room = LocateWatchedRoom();
  // A poll that finds no room forgets nothing of the room watched so far: a window that the
  // client is closing in front of the room can hide it from one walk, and taking that for a room
  // change would make the room's next read history and lose the lines said meanwhile. A room
  // found later is a new one unless it is that same window.
  if (room == 0) return true;
  if (room != room_) EnterRoom(room);
  std::optional<std::string> text = ops_.ReadTextByMessage(transcript_);
  if (!text) return false;
  // Most reads find the room as it was: the same text holds the same lines, and joining a read to
  // itself finds no new line, so nothing more is done.
  if (last_read_ && *text == last_text_) return true;
  std::vector<std::string> current = CompleteLines(*text);
  // The client keeps a room's lines while the room is open: an empty text where there were lines
  // is a window that answered without its text, and taking it for the room would replay every
  // line at the next read.
  if (current.empty() && last_read_ && !last_read_->empty()) return false;
  if (last_read_) QueueNewLines(current, now_ms);
  last_read_ = std::move(current);
  last_text_ = std::move(*text);
  return true;
}

// A read that does not join up with the last one (more lines came than the room keeps, or the
// text was replaced) raises nothing: it becomes the room's history, as at a fresh start.
void ScannerCore::QueueNewLines(const std::vector<std::string>& current, std::uint32_t now_ms) {
  const std::optional<std::size_t> first_new = FirstNewLine(*last_read_, current);
  if (!first_new) return;
  for (std::size_t i = *first_new; i < current.size(); ++i) {
    if (std::optional<ChatLine> line = ParseChatLine(current[i])) {
      const bool echo = TakeEcho(*line, now_ms);
      unraised_.push_back({std::move(line->speaker), std::move(line->text), echo, room_caption_});
    }
  }
}

bool ScannerCore::TakeEcho(const ChatLine& line, std::uint32_t now_ms) {
  std::erase_if(awaiting_echo_, [now_ms](const TypedLine& typed) {
    return now_ms - typed.typed_ms >= kEchoAwaitedAtMostMs;
  });
  if (awaiting_echo_.empty()) return false;
  const EchoText shown(line.text);
  const auto echoed =
      std::find_if(awaiting_echo_.begin(), awaiting_echo_.end(), [&](const TypedLine& typed) {
        return shown.Shows(typed.text) || shown.Shows(typed.displayed);
      });
  // The signed-on name is a walk over the client's windows: it is read only for a line that
  // shows one of napwell's.
  if (echoed == awaiting_echo_.end() || speaker_check_(line.speaker) == Speaker::SomeoneElse) {
    return false;
  }
  // Echoes come in the order typed: lines typed before this one and still awaited are lost.
  awaiting_echo_.erase(awaiting_echo_.begin(), echoed + 1);
  return true;
}

// What LocateChatRoom finds, without asking again whether the room watched so far has the
// children of a room: a window keeps its children, and this poll runs ten times a second. While
// the watched room is the first MDI child, one lookup under the MDI area found last stands for
// the whole walk; an MDI area that is gone finds nothing there, and the walk is made afresh.
WindowHandle ScannerCore::LocateWatchedRoom() {
  if (IsFirstRoomWindow(ops_, mdi_area_, room_)) return room_;
  mdi_area_ = FindMdiArea(ops_);
  return FindChild(ops_, mdi_area_, {client_class::kChild}, [this](WindowHandle child) {
    return (room_ != 0 && child == room_) || IsChatRoomWindow(ops_, child);
  });
}

LastRoomRead ScannerCore::LastRead() const {
  return {mdi_area_, room_, transcript_, last_text_, last_read_.has_value()};
}

void ScannerCore::RaiseQueuedLines() {
  while (watching_ && !unraised_.empty()) {
    const ScannedLine line = std::move(unraised_.front());
    unraised_.pop_front();
    handler_(line);
  }
}

}  // namespace napwell
