#pragma once
// What a chat room shows: its lines as "NAME:\tTEXT\r\n", oldest first, the newest 250 kept.
// Text is in ANSI bytes, as the room's windows receive it.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace practice {

// A client takes CR and LF out of what is said, so that no text can start a line of its own.
std::string RemoveLineBreaks(std::string_view text);

class RoomTranscript {
 public:
  static constexpr std::size_t kKeptLines = 250;

  // Adds a line; the parts hold no line breaks (see RemoveLineBreaks).
  void Add(std::string_view speaker, std::string_view text);
  const std::string& Text() const { return text_; }
  std::size_t LineCount() const { return lines_.size(); }

 private:
  std::deque<std::string> lines_;
  std::string text_;
};

}  // namespace practice
