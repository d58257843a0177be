#include "client/scanner_core.h"

#include <optional>
#include <utility>

#include "client/child_windows.h"
#include "client/client_windows.h"
#include "client/lookups.h"

namespace napwell {

void ScannerCore::Start() {
  unraised_.clear();
  watching_ = true;
  room_ = LocateChatRoom(ops_);
  previous_read_ = ReadTranscript(room_);
  lines_said_since_read_ = 0;
}

void ScannerCore::Stop() {
  watching_ = false;
  room_ = 0;
  previous_read_.clear();
  lines_said_since_read_ = 0;
  unraised_.clear();
}

void ScannerCore::Poll() {
  if (!watching_) return;
  const WindowHandle room = LocateWatchedRoom();
  std::vector<std::string> current = ReadTranscript(room);
  // A transcript that the client keeps never empties again; an empty read of the same room is a
  // client that did not answer in time. Taking it for the room's state would replay the whole
  // transcript as new at the next read, so the previous read stands.
  const bool unanswered = room == room_ && current.empty() && !previous_read_.empty();
  if (room != room_) {
    room_ = room;
    previous_read_ = std::move(current);
    lines_said_since_read_ = 0;
  } else if (!unanswered) {
    QueueNewLines(current);
    previous_read_ = std::move(current);
    lines_said_since_read_ = 0;
  }
  RaiseQueuedLines();
}

void ScannerCore::QueueNewLines(const std::vector<std::string>& current) {
  const std::optional<std::size_t> first_new =
      FirstNewLine(previous_read_, current, lines_said_since_read_);
  if (!first_new) return;
  for (std::size_t i = *first_new; i < current.size(); ++i) {
    if (std::optional<ChatLine> line = ParseChatLine(current[i])) {
      unraised_.push_back(std::move(*line));
    }
  }
}

// What LocateChatRoom finds, without asking again whether the room watched so far has the
// children of a room: a window keeps its children, and this poll runs ten times a second.
WindowHandle ScannerCore::LocateWatchedRoom() {
  for (WindowHandle child : ChildWindows(ops_, FindMdiArea(ops_), client_class::kChild)) {
    if ((room_ != 0 && child == room_) || IsChatRoomWindow(ops_, child)) return child;
  }
  return 0;
}

std::vector<std::string> ScannerCore::ReadTranscript(WindowHandle room) {
  if (room == 0) return {};
  const WindowHandle transcript = ops_.FindWindowExA(room, 0, client_class::kRichText, std::nullopt);
  return CompleteLines(ops_.ReadTextByMessage(transcript));
}

void ScannerCore::RaiseQueuedLines() {
  while (watching_ && !unraised_.empty()) {
    const ChatLine line = std::move(unraised_.front());
    unraised_.pop_front();
    handler_(line.speaker, line.text);
  }
}

}  // namespace napwell
