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
  // The lines as a person sees them, each cut after max_line_bytes bytes and marked "...": laying
  // out one line of many kilobytes takes a multi-line edit control seconds.
  std::string ShownText(std::size_t max_line_bytes) const;
  std::size_t LineCount() const { return lines_.size(); }

 private:
  std::deque<std::string> lines_;
  std::string text_;
};

}  // namespace practice
