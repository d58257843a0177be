#pragma once
// What a chat room shows: its lines as "NAME:\tTEXT\r\n", oldest first, the newest 250 kept.
// Text is in ANSI bytes, as the room's windows receive it.
#include <cstddef>
#include <cstdint>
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
  // Kept line `index` (0 is the oldest kept) as a person sees it: cut after max_line_bytes bytes
  // and marked "...", since laying out one line of many kilobytes takes a multi-line edit control
  // seconds; a NUL, which ends the text an edit control is given, shows as a space.
  std::string ShownLine(std::size_t index, std::size_t max_line_bytes) const;
  std::size_t LineCount() const { return lines_.size(); }
  // Every line ever added: the kept ones are those numbered from AddedCount() - LineCount() on.
  std::uint64_t AddedCount() const { return added_; }

 private:
  std::deque<std::string> lines_;
  std::string text_;
  std::uint64_t added_ = 0;
};

}  // namespace practice
